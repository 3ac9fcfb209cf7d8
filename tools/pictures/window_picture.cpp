#include "pictures/window_picture.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "display/picture_geometry.h"

namespace {

// One axis of the scaling: the two page positions an output position blends, and the weight of
// the second. Positions are sampled at pixel centres, as a linear texture filter does.
struct Blend {
  int first;
  int second;
  double weight;
};

Blend blend_for(int position, int page_extent, int repeated_extent, int wanted_extent) {
  const int factor = repeated_extent / page_extent;
  const double centre = (position + 0.5) * repeated_extent / wanted_extent - 0.5;
  const double clamped = std::clamp(centre, 0.0, repeated_extent - 1.0);
  const int below = static_cast<int>(std::floor(clamped));
  const int above = std::min(below + 1, repeated_extent - 1);
  return {below / factor, above / factor, clamped - below};
}

std::uint8_t mix(double top_left, double top_right, double bottom_left, double bottom_right,
                 const Blend& across, const Blend& down) {
  const double top = top_left + (top_right - top_left) * across.weight;
  const double bottom = bottom_left + (bottom_right - bottom_left) * across.weight;
  return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * down.weight));
}

}  // namespace

RgbPicture window_picture(const RgbPicture& page, int width, int height) {
  RgbPicture picture{width, height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto at = [&page](int x, int y) {
    return page.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                       static_cast<std::size_t>(x)];
  };
  // The page repeated by whole factors, as the window repeats it.
  const Size repeated = crisp_scaled_size({0, 0, width, height}, {INT_MAX, INT_MAX});
  for (int y = 0; y < height; ++y) {
    const Blend down = blend_for(y, page.height, repeated.height, height);
    for (int x = 0; x < width; ++x) {
      const Blend across = blend_for(x, page.width, repeated.width, width);
      const Rgb a = at(across.first, down.first);
      const Rgb b = at(across.second, down.first);
      const Rgb c = at(across.first, down.second);
      const Rgb d = at(across.second, down.second);
      picture.pixels.push_back({mix(a.red, b.red, c.red, d.red, across, down),
                                mix(a.green, b.green, c.green, d.green, across, down),
                                mix(a.blue, b.blue, c.blue, d.blue, across, down)});
    }
  }
  return picture;
}
