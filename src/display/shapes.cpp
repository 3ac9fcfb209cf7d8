// Recorded points and box outlines.
#include "display/shapes.h"

#include <algorithm>
#include <utility>

#include "display/display_record.h"
#include "display/shape_colour.h"

namespace {

// The ends may come in either order and are clamped to the drawing area: in an area of x 0 to 639,
// ends 700 and -5 fill 0 to 639. When both lie off the same side, as 700 and 800 do, from exceeds
// to and nothing is drawn.
void draw_horizontal(Page& page, const DisplayState& state, int y, int x1, int x2,
                     std::uint8_t attribute) {
  if (y < state.area_min.y || y > state.area_max.y) return;
  const int from = std::max<int>(std::min(x1, x2), state.area_min.x);
  const int to = std::min<int>(std::max(x1, x2), state.area_max.x);
  std::uint8_t* line = page.data() + y * screen_width;
  for (int x = from; x <= to; ++x) line[x] = attribute;
}

void draw_vertical(Page& page, const DisplayState& state, int x, int y1, int y2,
                   std::uint8_t attribute) {
  // A column off the area is dropped whole; an x of -1 would otherwise index the last pixel of the
  // row above.
  if (x < state.area_min.x || x > state.area_max.x) return;
  const int from = std::max<int>(std::min(y1, y2), state.area_min.y);
  const int to = std::min<int>(std::max(y1, y2), state.area_max.y);
  for (int y = from; y <= to; ++y) page[static_cast<std::size_t>(y * screen_width + x)] = attribute;
}

}  // namespace

// The point waits until a box is drawn, which uses it up; another call before then replaces it.
void set_first_point(std::int16_t x, std::int16_t y) {
  mark_display_used();
  DisplayState& state = display_record();
  state.first_point = {x, y};
  state.first_point_recorded = true;
}

void set_second_point(std::int16_t x, std::int16_t y) {
  mark_display_used();
  DisplayState& state = display_record();
  state.second_point = {x, y};
  state.second_point_recorded = true;
}

// A box needs both corners: without a recorded second point there is no rectangle to draw, and
// the call is refused like any other call the display cannot carry out.
void draw_box_outline(int colour) {
  mark_display_used();
  DisplayState& state = display_record();
  // The refusals here and in shape_attribute come before the first pixel, so a refused call keeps
  // the recorded points.
  if (state.mode != graphics_mode || !state.second_point_recorded) refuse_display_call();
  const std::uint8_t attribute = shape_attribute(colour);
  // Without a first point the box starts where the last one ended: after a box ending at (100,
  // 50), a lone second point (200, 90) spans those two corners.
  const PixelPoint first = state.first_point_recorded ? state.first_point : state.last_point;
  const PixelPoint second = state.second_point;
  Page& page = state.pages[state.active_page];
  draw_horizontal(page, state, second.y, first.x, second.x, attribute);
  draw_horizontal(page, state, first.y, first.x, second.x, attribute);
  draw_vertical(page, state, second.x, first.y, second.y, attribute);
  draw_vertical(page, state, first.x, first.y, second.y, attribute);
  // The end row is exclusive, hence the + 1: corners at y 10 and 20 pass 10 and 21.
  mark_rows_drawn(state.active_page, std::min(first.y, second.y), std::max(first.y, second.y) + 1);
  state.last_point = second;
  state.first_point_recorded = false;
  state.second_point_recorded = false;
}
