#pragma once
// Recorded points and box outlines on the active page, clipped to the screen.
#include <cstdint>

void set_first_point(std::int16_t x, std::int16_t y);
void set_second_point(std::int16_t x, std::int16_t y);
void draw_box_outline(int colour);  // -1: the current foreground
