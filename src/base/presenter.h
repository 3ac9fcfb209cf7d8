#pragma once
// The boundary to whatever shows the visual page: a window, or nothing at all.
#include "base/display_state.h"

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Whether the graphics screen, 640 x 350 with two pages, can be shown (a window may be opened
  // on the first call); set_screen_mode refuses mode 9 without it.
  virtual bool can_show_graphics() = 0;
  // The visual page or the palette changed since the last call: show them.
  virtual void present(const DisplayState& state) = 0;
  // Back to the start text screen at the end of the run: the window closes.
  virtual void restore_start_display() = 0;
  // Whether a person sees the page this way (a window, a web page); off-screen pages are seen
  // by no one.
  virtual bool shows_page() = 0;
};
