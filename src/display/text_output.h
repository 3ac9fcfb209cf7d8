#pragma once
// Text at the cursor. Every operation marks the display used.
#include <string_view>

// Glyphs with the column-81 rule and control codes; writes the transcript.
void write_text(std::string_view text);
// Column 1 of the next row, scrolling rows 2 to 24 at the bottom; writes CR LF to the transcript.
void end_line();
// The fit rule, then write_text.
void print_item(std::string_view text);

// One glyph as write_text places it, without the control codes and without the transcript:
// at column 81 the line is ended first (scrolling as end_line does), then the cell is
// rewritten, then the cursor advances.
void write_glyph(unsigned char code);
// end_line without the transcript: the report channel keeps the cursor in step this way.
void move_to_next_line();
