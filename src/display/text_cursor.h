#pragma once
// The text cursor and the clearing of the screen. Every operation marks the display used; a
// refused call raises error 5 "Illegal function call" and changes nothing.
#include <optional>

void clear_screen();
void set_cursor(std::optional<int> row = {}, std::optional<int> column = {});

struct CursorPosition {
  int row;
  int column;
};
CursorPosition get_cursor();

// The cursor without the checks of set_cursor: column 81 and row 25 are accepted.
void place_cursor(int row, int column);
