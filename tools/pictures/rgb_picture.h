#pragma once
// A picture of RGB pixels, or of RGB pixels with their opacity, row by row, as the tools write
// it to a file.
#include <cstdint>
#include <vector>

#include "display/page_image.h"

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};

struct Rgba {
  std::uint8_t red, green, blue, alpha;  // not premultiplied
  bool operator==(const Rgba&) const = default;
};

struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
};
