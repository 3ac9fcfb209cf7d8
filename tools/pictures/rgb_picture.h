#pragma once
// A picture of RGB pixels, row by row, as the tools write it to a file.
#include <vector>

#include "display/page_image.h"

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};
