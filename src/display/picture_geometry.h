#pragma once
// Where the 640 x 350 page goes on a screen: at the 4:3 shape of the monitor it was drawn for,
// so that circles look round, as large as fits, with black bars around it. The window, the web
// page and the pictures of pages all place it so.
#include <array>

#include "base/display_state.h"

// At the 4:3 shape a page pixel is shown this many times as tall as it is wide.
inline constexpr double pixel_height_to_width = 3.0 * screen_width / (4.0 * screen_height);

struct Size {
  int width;
  int height;
  bool operator==(const Size&) const = default;
};

struct Placement {
  int x, y, width, height;
  bool operator==(const Placement&) const = default;
};

// A size in fractions of a pixel, as a web page measures its window (CSS pixels).
struct Extent {
  double width;
  double height;
  bool operator==(const Extent&) const = default;
};

// The largest 4:3 size within the room, its width a multiple of 4 so that its height is whole.
Size largest_four_by_three(Size room);
// The same where fractions of a pixel count.
Extent largest_exact_four_by_three(Extent room);
// The largest 4:3 rectangle inside the output, centred.
Placement picture_placement(Size output);
// The black bars where the picture leaves room: left, right, top and bottom, some of them
// empty. The top and bottom ones run across the whole output.
std::array<Placement, 4> bars_around(Placement picture, Size output);
// The page scaled by whole factors to at least the picture's size in each direction: pixels
// stay crisp there, and only the last step to the picture's size blends neighbouring rows or
// columns. The factors are limited to what a texture may hold.
Size crisp_scaled_size(Placement picture, Size texture_limit);
