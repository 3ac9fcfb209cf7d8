#pragma once
// The page as the window shows it at a 4:3 size, so that circles look round: every row and
// column repeated by the window's whole factors to at least the wanted size, then one linear
// step down to it. The page is the display's 640 x 350.
#include "pictures/rgb_picture.h"

RgbPicture window_picture(const RgbPicture& page, int width, int height);
