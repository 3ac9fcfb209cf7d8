#pragma once
// The first window's place and size on the desktop: chosen before the window exists with the
// frame assumed, and made exact once the window manager has told the frame.
#include <SDL2/SDL.h>

#include "desktop/window/first_window_placement.h"

class FirstWindow {
 public:
  // Where to create the window, as SDL_CreateWindow takes it: the frame's corner, the client
  // area's size. Needs the video subsystem.
  SDL_Rect creation_rect();
  // Once the window manager has framed the window: the placement for its real frame, once, and
  // only while the window still has the size it was created with.
  void settle(SDL_Window* window);

 private:
  Placement usable_{0, 0, 0, 0};  // the desktop's, as creation_rect finds it
  double scale_ = 1;
  Size created_{0, 0};
  bool settled_ = false;
};
