#pragma once
// A screenshot as xwd writes it (X Window Dump, ZPixmap at 24 or 32 bits per pixel), read into
// 0xRRGGBB pixels.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Nothing when the dump is of a form this reader does not take.
std::optional<Screenshot> read_xwd(std::string_view dump);
