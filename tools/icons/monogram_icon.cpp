#include "icons/monogram_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/display_state.h"
#include "display/picture_geometry.h"

namespace {

// The page at the 4:3 shape: a page row is this many times as tall as a page column is wide.
constexpr double row_height = pixel_height_to_width;
// The icon leaves a little room around the rings.
constexpr double margin = 1.08;

// The square cut out of the page: its left edge in page columns, its top in page rows, its side
// in page columns.
struct Cut {
  double left, top, side;
};

Cut cut_around(const MonogramShape& shape) {
  int left = screen_width, right = 0, top = screen_height, bottom = 0;
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      if (shape[static_cast<std::size_t>(y * screen_width + x)] == MonogramPart::outside) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  const double side = margin * std::max<double>(right - left, (bottom - top) * row_height);
  return {(left + right - side) / 2, (top + bottom - side / row_height) / 2, side};
}

double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t encoded(double linear_value) {
  const double c = std::clamp(linear_value, 0.0, 1.0);
  const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(v * 255));
}

std::array<double, 3> linear(Rgb colour) {
  return {linear(colour.red), linear(colour.green), linear(colour.blue)};
}

double overlap(double from, double to, int cell) {
  return std::max(0.0, std::min(to, cell + 1.0) - std::max(from, static_cast<double>(cell)));
}

}  // namespace

// Each icon pixel averages the page pixels under it, weighted by the area they cover, in linear
// light; pixels outside the rings count as clear. Where an icon pixel is wider than a ring's
// line, the line would fade into the background, so the share of what is drawn, and the edge's
// opacity, are raised in proportion: at every size the rings stay as strong as on the page. A
// letter under three icon pixels wide cannot be read: there the rings alone are drawn.
RgbaPicture draw_monogram_icon(const RgbPicture& page, const MonogramShape& shape, int size) {
  const Cut cut = cut_around(shape);
  const double step = cut.side / size;
  const double strength = std::max(1.0, step);
  const bool letters = size * cell_width / cut.side >= 3;
  // The background: the page where nothing is drawn, at the cut's corner.
  const Rgb background = page.pixels[static_cast<std::size_t>(cut.top) * screen_width +
                                     static_cast<std::size_t>(cut.left)];
  const std::array<double, 3> background_light = linear(background);

  RgbaPicture icon{size, size, {}};
  icon.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int row = 0; row < size; ++row) {
    const double top = cut.top + row * step / row_height;
    const double bottom = top + step / row_height;
    for (int column = 0; column < size; ++column) {
      const double left = cut.left + column * step;
      const double right = left + step;
      double area = 0;
      double covered = 0;
      double drawn = 0;
      std::array<double, 3> drawn_light{};
      for (int y = static_cast<int>(std::floor(top)); y < bottom; ++y) {
        for (int x = static_cast<int>(std::floor(left)); x < right; ++x) {
          const double weight = overlap(left, right, x) * overlap(top, bottom, y);
          area += weight;
          const std::size_t at = static_cast<std::size_t>(y * screen_width + x);
          if (shape[at] == MonogramPart::outside) continue;
          covered += weight;
          const Rgb pixel = page.pixels[at];
          if (pixel == background || (!letters && shape[at] != MonogramPart::on_a_ring)) continue;
          drawn += weight;
          const std::array<double, 3> light = linear(pixel);
          for (std::size_t c = 0; c < 3; ++c) drawn_light[c] += weight * light[c];
        }
      }
      if (covered <= 0) {
        icon.pixels.push_back({0, 0, 0, 0});
        continue;
      }
      const double share = std::min(1.0, strength * drawn / covered);
      std::array<std::uint8_t, 3> shown{};
      for (std::size_t c = 0; c < 3; ++c) {
        const double line = drawn > 0 ? drawn_light[c] / drawn : 0;
        shown[c] = encoded(background_light[c] + (line - background_light[c]) * share);
      }
      const double opacity = std::min(1.0, strength * covered / area);
      icon.pixels.push_back(
          {shown[0], shown[1], shown[2], static_cast<std::uint8_t>(std::lround(255 * opacity))});
    }
  }
  return icon;
}
