#pragma once
// The steps the four screens are made of. Positions are rows and columns of the text grid.
//
// Every step is inlined into the screen that takes it: the operations it calls are then called
// from that screen's own code, so that a report names the screen's call (this pause, this
// number) rather than one shared by every screen.
#include <cstdint>
#include <string_view>

#include "calculator/number_output.h"
#include "display/circle.h"
#include "display/shapes.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "entry/pause.h"

#define VEZ_SCREEN_STEP [[gnu::always_inline]] inline

inline constexpr int current_foreground = -1;

// set_cursor, print_item, end_line.
VEZ_SCREEN_STEP void write_line_at(int row, int column, std::string_view text) {
  set_cursor(row, column);
  print_item(text);
  end_line();
}

// set_cursor, write_single, print_item, end_line: the text follows the number on its line.
VEZ_SCREEN_STEP void write_number_line_at(int row, int column, float number,
                                          std::string_view text) {
  set_cursor(row, column);
  write_single(number);
  print_item(text);
  end_line();
}

// set_cursor, pause_for_key.
VEZ_SCREEN_STEP void pause_at(int row, int column, std::string_view prompt) {
  set_cursor(row, column);
  pause_for_key(prompt);
}

// A box outline between two corners in the current foreground.
VEZ_SCREEN_STEP void draw_box(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  set_first_point(x1, y1);
  set_second_point(x2, y2);
  draw_box_outline(current_foreground);
}

// A circle around a centre in the current foreground.
VEZ_SCREEN_STEP void draw_ring(std::int16_t x, std::int16_t y, float radius) {
  set_first_point(x, y);
  draw_circle(radius, current_foreground);
}
