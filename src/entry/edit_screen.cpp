/*
 * Maps positions in an edited text to screen cells and redraws the text from a given position.
 * Writing text and resting the cursor both go through reach, which opens rows one by one until the
 * position has one. When no row is left below, begin_row scrolls the window and shifts the
 * recorded rows to match. A position must have been reached before cell_of can look it up.
 */
#include "entry/edit_screen.h"

#include "display/display_record.h"
#include "display/text_cells.h"
#include "display/text_cursor.h"

EditScreen::EditScreen() {
  const CursorPosition start = get_cursor();
  start_column_ = start.column;
  rows_[0] = start.row;
}

void EditScreen::show(std::string_view text, std::size_t from) {
  for (std::size_t position = from; position < text.size(); ++position) {
    const CursorPosition cell = reach(position);
    put_glyph(cell.row, cell.column, static_cast<unsigned char>(text[position]));
  }
  // The longer text already opened these rows, so cell_of is enough: going from 10 characters to 7
  // blanks positions 7 to 9.
  for (std::size_t position = text.size(); position < shown_length_; ++position) {
    const CursorPosition cell = cell_of(position);
    put_glyph(cell.row, cell.column, ' ');
  }
  shown_length_ = text.size();
}

void EditScreen::rest_cursor_at(std::size_t position) {
  // Asked before reach, which raises row_count_ and would make the answer false.
  const bool new_row = row_index(position) >= row_count_;
  const CursorPosition cell = reach(position);
  if (new_row) put_glyph(cell.row, cell.column, ' ');
  place_cursor(cell.row, cell.column);
}

CursorPosition EditScreen::cell_of(std::size_t position) const {
  // Counted from column 1 of the first row: starting in column 75, position 6 has offset 80, which
  // is column 1 of the second row.
  const std::size_t offset = static_cast<std::size_t>(start_column_ - 1) + position;
  return {rows_[offset / text_columns], static_cast<int>(offset % text_columns) + 1};
}

std::size_t EditScreen::row_index(std::size_t position) const {
  return (static_cast<std::size_t>(start_column_ - 1) + position) / text_columns;
}

CursorPosition EditScreen::reach(std::size_t position) {
  while (row_count_ <= row_index(position)) begin_row();
  return cell_of(position);
}

// As a line end moves on: below the bottom row of the text window (or from row 25) the window
// scrolls and the new row is its bottom row; rows inside the window move up with it.
void EditScreen::begin_row() {
  const int bottom = display_state().window_bottom;
  const int previous = rows_[row_count_ - 1];
  if (previous >= bottom) {
    scroll_text_window();
    for (std::size_t k = 0; k < row_count_; ++k) {
      // A start on row 25 lies below the scrolled window, so its entry stays 25 while the new row
      // is 24.
      if (rows_[k] <= bottom) --rows_[k];
    }
    rows_[row_count_] = bottom;
  } else {
    rows_[row_count_] = previous + 1;
  }
  ++row_count_;
}
