/*
 * Fits and centres the 4:3 picture in an output; the bars and the whole-factor size are then
 * worked out from a placement.
 */
#include "display/picture_geometry.h"

#include <algorithm>

namespace {

// The shape of the monitor the page was drawn for.
constexpr int shape_width = 4;
constexpr int shape_height = 3;

// Rounds wanted / page_extent up, then holds it to what the limit allows: 1000 wanted over 640
// gives 1639 / 640 = 2. The factor stays at least 1 even when the limit is smaller than the page.
int whole_factor(int wanted, int page_extent, int limit) {
  const int factor = (wanted + page_extent - 1) / page_extent;
  return std::clamp(factor, 1, std::max(1, limit / page_extent));
}

}  // namespace

Size largest_four_by_three(Size room) {
  // A room of 1000 x 700 gives 700 * 4 / 3 = 933, cut to 932, and so a height of 699. A negative
  // room gives 0 x 0.
  const int width = std::max(0, std::min(room.width, room.height * shape_width / shape_height) /
                                    shape_width * shape_width);
  return {width, width * shape_height / shape_width};
}

Extent largest_exact_four_by_three(Extent room) {
  const double width =
      std::max(0.0, std::min(room.width, room.height * shape_width / shape_height));
  return {width, width * shape_height / shape_width};
}

Placement picture_placement(Size output) {
  const Size picture = largest_four_by_three(output);
  return {(output.width - picture.width) / 2, (output.height - picture.height) / 2, picture.width,
          picture.height};
}

std::array<Placement, 4> bars_around(Placement picture, Size output) {
  const int right = picture.x + picture.width;
  const int bottom = picture.y + picture.height;
  return {{{0, 0, picture.x, output.height},
           {right, 0, output.width - right, output.height},
           {0, 0, output.width, picture.y},
           {0, bottom, output.width, output.height - bottom}}};
}

Size crisp_scaled_size(Placement picture, Size texture_limit) {
  return {screen_width * whole_factor(picture.width, screen_width, texture_limit.width),
          screen_height * whole_factor(picture.height, screen_height, texture_limit.height)};
}
