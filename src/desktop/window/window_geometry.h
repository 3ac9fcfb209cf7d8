#pragma once
// Where the 640 x 350 page goes in a window: at the 4:3 shape of the monitor it was drawn for,
// so that circles look round, as large as fits, with black bars around it.

struct Size {
  int width;
  int height;
  bool operator==(const Size&) const = default;
};

struct Placement {
  int x, y, width, height;
  bool operator==(const Placement&) const = default;
};

// The largest 4:3 rectangle inside the output, centred.
Placement picture_placement(Size output);
// The page scaled by whole factors to at least the picture's size in each direction: pixels
// stay crisp there, and only the last step to the picture's size blends neighbouring rows or
// columns. The factors are limited to what a texture may hold.
Size crisp_scaled_size(Placement picture, Size texture_limit);
