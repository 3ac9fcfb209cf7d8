#pragma once
// Aspect-corrected circles on the active page, around the recorded first point (or the last
// point drawn), clipped to the screen.

void draw_circle(float radius, int colour);  // -1: the current foreground
