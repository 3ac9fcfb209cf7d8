#pragma once
// The report channel: every character goes to standard output; when standard output is the
// console it also appears on the page in view at the text cursor, and a CR LF moves the text
// cursor to column 1 of the next row.
#include <string_view>

void write_report(std::string_view bytes);

// A whole report through the report channel, sent out at once. A report that standard output
// cannot take, or that neither the page nor a used standard output shows, is not lost: its lines
// go to standard error, each ended by a line feed.
void make_report(std::string_view report);
