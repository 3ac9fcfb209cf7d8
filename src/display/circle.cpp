// Aspect-corrected circles by the midpoint walk over one eighth of the circle.
#include "display/circle.h"

#include <cmath>

#include "base/error_code.h"
#include "base/run_end.h"
#include "display/display_record.h"
#include "display/shape_colour.h"

namespace {

constexpr int aspect = 187;  // vertical over horizontal pixel scale of mode 9, in 256ths
constexpr float largest_radius = 32767;

// v x 187/256, halves upwards.
int scaled(int v) {
  return (aspect * v + 128) / 256;
}

// To the nearest integer, halves to the even neighbour, whatever rounding the arithmetic is in.
float round_half_even(float value) {
  const float lower = std::floor(value);
  const float excess = value - lower;
  if (excess > 0.5f || (excess == 0.5f && std::fmod(lower, 2.0f) != 0)) return lower + 1;
  return lower;
}

struct CirclePlot {
  Page& page;
  const DisplayState& state;
  int cx, cy;
  std::uint8_t attribute;
  bool clipped;

  void set(int x, int y) const {
    if (clipped && (x < state.area_min.x || x > state.area_max.x || y < state.area_min.y ||
                    y > state.area_max.y))
      return;
    page[static_cast<std::size_t>(y * screen_width + x)] = attribute;
  }

  // The eight mirror images of the point (x, y) of the unscaled circle.
  void set_octants(int x, int y) const {
    const int sx = scaled(x);
    const int sy = scaled(y);
    set(cx + x, cy - sy);
    set(cx - y, cy - sx);
    set(cx - x, cy + sy);
    set(cx + y, cy + sx);
    set(cx + y, cy - sx);
    set(cx - x, cy - sy);
    set(cx - y, cy + sx);
    set(cx + x, cy + sy);
  }
};

}  // namespace

void draw_circle(float radius, int colour) {
  mark_display_used();
  DisplayState& state = display_record();
  if (state.mode != graphics_mode || std::signbit(radius)) refuse_display_call();
  const std::uint8_t attribute = shape_attribute(colour);
  const float rounded = round_half_even(radius);
  if (!(rounded <= largest_radius)) raise_fatal_error(error::overflow);
  const int r = static_cast<int>(rounded);

  const PixelPoint centre = state.first_point_recorded ? state.first_point : state.last_point;
  const int cx = centre.x;
  const int cy = centre.y;
  const bool clipped = cx - r < state.area_min.x || cx + r > state.area_max.x ||
                       cy - scaled(r) < state.area_min.y || cy + scaled(r) > state.area_max.y;
  const CirclePlot plot{state.pages[state.active_page], state, cx, cy, attribute, clipped};

  int x = r;
  int y = 0;
  int d = 1 - r;
  for (;;) {
    plot.set_octants(x, y);
    if (y >= x) break;
    if (d >= 0) {
      d += 2 - 2 * x;
      --x;
    }
    d += 2 * y + 3;
    ++y;
  }
  mark_rows_drawn(state.active_page, cy - scaled(r), cy + scaled(r) + 1);
  state.last_point = centre;
  state.first_point_recorded = false;
}
