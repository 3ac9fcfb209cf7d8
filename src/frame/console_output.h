#pragma once
// Standard output as the core sees it: the transcript of text output, the report channel, and
// the mapping of write failures to device errors.
#include <string_view>

// Writes to standard output. A failure raises the device error of its errno, unless a report is
// already being made (then the bytes are lost and the run ends in order all the same).
void write_standard_output(std::string_view bytes);
void flush_standard_output();

// The transcript: what text output writes when standard output is redirected (glyph bytes,
// CR LF for line ends, byte 7 for a bell). Does nothing when standard output is the console.
void write_transcript(std::string_view bytes);

// The report channel: every character goes to standard output; when standard output is the
// console it also appears on the page in view at the text cursor, and a CR LF moves the text
// cursor to column 1 of the next row.
void write_report(std::string_view bytes);

// The numbered error that an errno of a failed read or write stands for.
int device_error_for_errno(int errno_value);
