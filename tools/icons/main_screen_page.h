#pragma once
// The main screen as the calculator draws it, and the shape of its monogram, both drawn by the
// display on the off-screen page.
#include "icons/monogram_icon.h"
#include "pictures/rgb_picture.h"

// 640 x 350 pixels through the palette, taken when the prompt first waits for a key; empty when
// the run ended before it.
RgbPicture draw_main_screen_page();

// Each ring drawn alone, as the display draws circles, and filled from its left edge to its
// right on every row.
MonogramShape draw_monogram_shape();
