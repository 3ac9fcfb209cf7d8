#pragma once
// Mode 9 and text output. Every operation sets the run state's display-used flag; a refused
// call raises error 5 "Illegal function call" and changes nothing.
#include <optional>
#include <string_view>

#include "base/display_state.h"

// Integer arguments outside 0 to 255 are refused; an omitted one is filled in.
void set_screen_mode(std::optional<int> mode = {}, std::optional<int> colour_switch = {},
                     std::optional<int> active_page = {}, std::optional<int> visual_page = {});
void set_palette_entry(int attribute, long colour_value);
void set_colours(std::optional<int> foreground = {}, std::optional<int> background = {});
void clear_screen();
void set_cursor(std::optional<int> row = {}, std::optional<int> column = {});

struct CursorPosition {
  int row;
  int column;
};
CursorPosition get_cursor();

// Glyphs with the column-81 rule and control codes; writes the transcript.
void write_text(std::string_view text);
// Column 1 of the next row, scrolling rows 2 to 24 at the bottom; writes CR LF to the transcript.
void end_line();
// The fit rule, then write_text.
void print_item(std::string_view text);

// Cell-level operations for line entry, the pause and the report channel. They draw on the
// active page and never write the transcript.

// One glyph as write_text places it, without the control codes and without the transcript:
// at column 81 the line is ended first (scrolling as end_line does), then the cell is
// rewritten, then the cursor advances.
void write_glyph(unsigned char code);
// end_line without the transcript: the report channel keeps the cursor in step this way.
void move_to_next_line();
// Rewrites one cell in the foreground; the cursor does not move.
void put_glyph(int row, int column, unsigned char code);
// Exclusive-or of the foreground into the cell (or its lower half, 7 of 14 pixel rows).
void invert_cell(int row, int column, bool lower_half);
// Scrolls the text window up one row, as end_line does at the bottom.
void scroll_text_window();
// Every pixel of the row to the fill attribute.
void blank_row(int row);
// The cursor without the checks of set_cursor: column 81 and row 25 are accepted.
void place_cursor(int row, int column);
