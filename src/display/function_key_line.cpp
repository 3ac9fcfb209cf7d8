/*
 * Draws or blanks the bottom row and keeps the flag in the run's record in step when the line is
 * switched.
 */
#include "display/function_key_line.h"

#include "base/run_state.h"
#include "display/text_cells.h"

namespace {

constexpr int bottom_row = 25;

}  // namespace

bool function_key_line_is_on() {
  return run().function_key_line_on;
}

void draw_function_key_line() {
  blank_row(bottom_row);
  for (int key = 1; key <= 9; ++key) {
    // Labels start 8 columns apart: key 1 at column 1, key 2 at 9, key 9 at 65.
    put_glyph(bottom_row, 1 + 8 * (key - 1), static_cast<unsigned char>('0' + key));
  }
  // Key 10 continues the spacing at 1 + 8 * 9 = 73 but takes two glyphs.
  put_glyph(bottom_row, 73, '1');
  put_glyph(bottom_row, 74, '0');
}

void switch_function_key_line_off() {
  run().function_key_line_on = false;
  blank_row(bottom_row);
}

void switch_function_key_line_over() {
  if (run().function_key_line_on) {
    switch_function_key_line_off();
  } else {
    run().function_key_line_on = true;
    draw_function_key_line();
  }
}
