#pragma once
// The program's icon: the main screen's monogram, its three rings with their letters, cut out of
// the page at the 4:3 shape the window shows, so that the rings are round. Around the rings the
// icon is transparent.
#include <array>
#include <cstdint>
#include <vector>

#include "pictures/rgb_picture.h"

struct MonogramRing {
  int x, y, radius;
};

// As the main screen draws them: the middle letter's ring above, the first and third below.
inline constexpr std::array<MonogramRing, 3> monogram_rings{
    {{600, 300, 11}, {610, 315, 10}, {590, 315, 10}}};

// What each page pixel is to the monogram, 640 x 350, row by row.
enum class MonogramPart : std::uint8_t { outside, inside_a_ring, on_a_ring };
using MonogramShape = std::vector<MonogramPart>;

// The icon at size x size pixels, from the 640 x 350 page of the main screen.
RgbaPicture draw_monogram_icon(const RgbPicture& page, const MonogramShape& shape, int size);
