#pragma once
// Showing the display through the presenter, only when something changed.

// Shows the visual page when it or the palette changed since it was last shown; the key read
// calls this before every wait for a key.
void present_display();
// Nothing counts as shown any more: the next present_display presents.
void forget_presented_frame();
