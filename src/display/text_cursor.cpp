// The text cursor and the clearing of the screen.
#include "display/text_cursor.h"

#include <cstring>

#include "display/display_record.h"
#include "display/function_key_line.h"

void clear_screen() {
  mark_display_used();
  DisplayState& state = display_record();
  // The start text screen keeps no pixels here: it is blank in light grey on black, cursor home.
  if (state.mode != graphics_mode) {
    state.cursor_row = 1;
    state.cursor_column = 1;
    return;
  }
  Page& page = state.pages[state.active_page];
  std::memset(page.data(), state.fill, page.size());
  mark_page_drawn(state.active_page);
  // The fill covered the whole page, this line included, so it is drawn again. The cursor is set
  // afterwards and does not depend on that drawing.
  if (function_key_line_is_on()) draw_function_key_line();
  state.cursor_row = state.window_top;
  state.cursor_column = 1;
  // The centre of the drawing area, rounded up when its size is even: x from 0 to 639 gives 0 +
  // 640 / 2 = 320.
  state.last_point = {
      static_cast<std::int16_t>(state.area_min.x + (state.area_max.x - state.area_min.x + 1) / 2),
      static_cast<std::int16_t>(state.area_min.y + (state.area_max.y - state.area_min.y + 1) / 2)};
}

// Both arguments are checked before either is stored, so a bad column does not move the row.
void set_cursor(std::optional<int> row, std::optional<int> column) {
  mark_display_used();
  DisplayState& state = display_record();
  if (row) {
    require_byte(*row);
    // The bottom row lies below the mode 9 text window and can be addressed only while the
    // function-key line is off.
    const bool bottom_row_free = *row == text_rows && !function_key_line_is_on();
    if (*row < 1 || (*row > state.window_bottom && !bottom_row_free)) refuse_display_call();
  }
  if (column) {
    require_byte(*column);
    if (*column < 1 || *column > state.width) refuse_display_call();
  }
  if (row) state.cursor_row = static_cast<std::uint8_t>(*row);
  if (column) state.cursor_column = static_cast<std::uint8_t>(*column);
}

// The column can be text_columns + 1 after a full row, so a caller that needs a real cell must
// handle that case.
CursorPosition get_cursor() {
  mark_display_used();
  const DisplayState& state = display_record();
  return {state.cursor_row, state.cursor_column};
}

void place_cursor(int row, int column) {
  mark_display_used();
  if (row < 1 || row > text_rows || column < 1 || column > text_columns + 1) refuse_display_call();
  DisplayState& state = display_record();
  state.cursor_row = static_cast<std::uint8_t>(row);
  state.cursor_column = static_cast<std::uint8_t>(column);
}
