/*
 * Builds the small steps that the screens are drawn with. Each step sets its own position first,
 * the cursor for text or the graphics points for a shape, and then calls the output operation that
 * uses it, so a caller need not know where the step before it ended.
 */
#include "calculator/screen_steps.h"

#include "display/shapes.h"
#include "display/text_output.h"
#include "entry/pause.h"
#include "frame/failing_location.h"
#include "numbers/number_text.h"

namespace {

constexpr int current_foreground = -1;

}  // namespace

VEZ_CALCULATOR_CODE void write_line_at(int row, int column, std::string_view text) {
  set_cursor(row, column);
  print_item(text);
  end_line();
}

VEZ_CALCULATOR_CODE void write_number_line_at(int row, int column, float number,
                                              std::string_view text) {
  set_cursor(row, column);
  // write_single puts one blank after the number, so the text passed here needs none in front.
  write_single(number);
  print_item(text);
  end_line();
}

VEZ_CALCULATOR_CODE void pause_at(int row, int column, std::string_view prompt) {
  set_cursor(row, column);
  pause_for_key(prompt);
}

VEZ_CALCULATOR_CODE void draw_box(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                  std::int16_t y2) {
  set_first_point(x1, y1);
  set_second_point(x2, y2);
  draw_box_outline(current_foreground);
}

VEZ_CALCULATOR_CODE void draw_ring(std::int16_t x, std::int16_t y, float radius) {
  set_first_point(x, y);
  draw_circle(radius, current_foreground);
}
