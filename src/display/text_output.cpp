// Text at the cursor: glyphs with the column-81 rule, line ends with scrolling, control codes.
#include "display/text_output.h"

#include "base/message_catalogue.h"
#include "display/console_output.h"
#include "display/display_record.h"
#include "display/function_key_line.h"
#include "display/sound_bell.h"
#include "display/text_cells.h"

namespace {

// A full row keeps the cursor in column 81 until something follows: a glyph first ends the line.
void write_glyph_with_transcript(unsigned char code) {
  if (display_record().cursor_column > text_columns) end_line();
  write_glyph(code);
  const char byte = static_cast<char>(code);
  write_transcript(std::string_view(&byte, 1));
}

void tab_to_next_stop() {
  do {
    write_glyph_with_transcript(' ');
  } while ((display_record().cursor_column - 1) % 8 != 0);
}

void form_feed() {
  DisplayState& state = display_record();
  for (int row = state.window_top; row <= state.window_bottom; ++row) blank_row(row);
  blank_row(text_rows);
  if (function_key_line_is_on()) draw_function_key_line();
  state.cursor_row = 1;
  state.cursor_column = 1;
}

bool in_window(int row) {
  const DisplayState& state = display_record();
  return row >= state.window_top && row <= state.window_bottom;
}

void cursor_right() {
  DisplayState& state = display_record();
  if (state.cursor_column < text_columns) {
    ++state.cursor_column;
  } else if (state.cursor_row < state.window_bottom) {
    ++state.cursor_row;
    state.cursor_column = 1;
  } else {
    state.cursor_column = text_columns;
  }
}

void cursor_left() {
  DisplayState& state = display_record();
  if (state.cursor_column > 1) {
    state.cursor_column =
        state.cursor_column > text_columns ? text_columns : state.cursor_column - 1;
  } else if (in_window(state.cursor_row) && state.cursor_row > state.window_top) {
    --state.cursor_row;
    state.cursor_column = text_columns;
  }
}

void cursor_up() {
  DisplayState& state = display_record();
  if (in_window(state.cursor_row) && state.cursor_row > state.window_top) --state.cursor_row;
}

void cursor_down() {
  DisplayState& state = display_record();
  if (in_window(state.cursor_row) && state.cursor_row < state.window_bottom) ++state.cursor_row;
}

// What a control code does in place of a glyph.
void act_on_control_code(unsigned char code) {
  DisplayState& state = display_record();
  switch (code) {
    case 7:
      sound_bell();
      break;
    case 9:
      tab_to_next_stop();
      break;
    case 10:
    case 13:
      end_line();
      break;
    case 11:
      state.cursor_row = state.window_top;
      state.cursor_column = 1;
      break;
    case 12:
      form_feed();
      break;
    case 28:
      cursor_right();
      break;
    case 29:
      cursor_left();
      break;
    case 30:
      cursor_up();
      break;
    case 31:
      cursor_down();
      break;
  }
}

bool is_control_code(unsigned char code) {
  switch (code) {
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31:
      return true;
    default:
      return false;
  }
}

void write_transcript_part(std::string_view text, std::size_t from, std::size_t to) {
  if (to > from) write_transcript(text.substr(from, to - from));
}

}  // namespace

// The glyphs reach the transcript a run at a time: the bytes drawn since the last line end or
// control code go out in one write, before that line end or code, rather than one write each.
void write_text(std::string_view text) {
  mark_display_used();
  std::size_t run_start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto code = static_cast<unsigned char>(text[at]);
    if (is_control_code(code)) {
      write_transcript_part(text, run_start, at);
      run_start = at + 1;
      act_on_control_code(code);
      continue;
    }
    // A full row keeps the cursor in column 81 until something follows: a glyph first ends the
    // line.
    if (display_record().cursor_column > text_columns) {
      write_transcript_part(text, run_start, at);
      run_start = at;
      end_line();
    }
    write_glyph(code);
  }
  write_transcript_part(text, run_start, text.size());
}

void end_line() {
  move_to_next_line();
  write_transcript(line_end);
}

void print_item(std::string_view text) {
  mark_display_used();
  const int column = display_record().cursor_column;
  if (column != 1 && static_cast<int>(text.size()) > text_columns + 1 - column) end_line();
  write_text(text);
}

void write_glyph(unsigned char code) {
  DisplayState& state = display_record();
  if (state.cursor_column > text_columns) move_to_next_line();
  put_glyph(state.cursor_row, state.cursor_column, code);
  ++state.cursor_column;
}

void move_to_next_line() {
  mark_display_used();
  DisplayState& state = display_record();
  state.cursor_column = 1;
  if (state.cursor_row >= state.window_bottom) {
    scroll_text_window();
    state.cursor_row = state.window_bottom;
  } else {
    ++state.cursor_row;
  }
}
