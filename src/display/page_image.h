#pragma once
// The visual page as the user sees it, through the palette.
#include <array>
#include <cstdint>
#include <vector>

#include "base/display_state.h"

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

Rgb colour_value_rgb(int colour_value);  // 0x55 and 0xAA steps per channel
// 640 x 350 pixels, row by row, of the visual page through the palette.
std::vector<Rgb> visual_page_rgb(const DisplayState& state);
