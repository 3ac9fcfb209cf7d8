#pragma once
// Where the edit line stands on the screen: text positions laid out from the cell where typing
// began, wrapping after column 80 and scrolling the text window at its bottom, so that the rows
// already written move up with the screen.
#include <array>
#include <cstddef>
#include <string_view>
#include "display/text_cursor.h"

class EditScreen {
 public:
  // Typing begins at the text cursor, which stands in column 1 to 80.
  EditScreen();
  // Rewrites the text from the position on and blanks the cells a shorter text has freed.
  void show(std::string_view text, std::size_t from);
  // The text cursor to the cell of the position. A position past the last row written so far
  // begins a new row with a blank in column 1, so the cursor never rests beyond column 80.
  void rest_cursor_at(std::size_t position);
  // The cell of a position on a row already written.
  CursorPosition cell_of(std::size_t position) const;

 private:
  static constexpr std::size_t max_rows = 5;  // 255 characters and the cursor from column 80

  std::size_t row_index(std::size_t position) const;
  // The cell of the position, beginning new rows as needed.
  CursorPosition reach(std::size_t position);
  void begin_row();

  int start_column_;
  std::array<int, max_rows> rows_{};  // the screen row of each row of the text
  std::size_t row_count_ = 1;
  std::size_t shown_length_ = 0;
};
