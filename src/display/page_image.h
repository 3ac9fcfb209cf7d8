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

// Where a 32-bit pixel holds each 8-bit channel, counted in bits from its lowest; alpha is
// always opaque.
struct PixelLayout {
  int red_shift, green_shift, blue_shift, alpha_shift;
};
// The number 0xAARRGGBB, as SDL's ARGB8888 textures take it.
inline constexpr PixelLayout argb_pixels{16, 8, 0, 24};
// The bytes red, green, blue, alpha in memory order on a little-endian machine, as a canvas's
// image data takes them.
inline constexpr PixelLayout rgba_bytes{0, 8, 16, 24};

// Rows `rows` of a page through the palette, 32-bit pixels of the layout, one lookup of 16
// per pixel: page row y goes to `pixels` plus (y - rows.first) times `pitch` bytes.
void pack_page_rows(const Page& page, const Palette& palette, PixelLayout layout, RowSpan rows,
                    void* pixels, int pitch);

// 640 x 350 pixels, row by row, of the visual page through the palette.
std::vector<Rgb> visual_page_rgb(const DisplayState& state);
