/*
 * Asks the window to open at each query; told_no_display_ keeps later failures silent.
 */
#include "desktop/window/sdl_presenter.h"

#include <cstdio>

bool SdlPresenter::can_show_graphics() {
  const bool opened = window_.open();
  if (!opened && !told_no_display_) {
    std::fprintf(stderr, "vez: no graphics display was found (%s)\n", SDL_GetError());
    told_no_display_ = true;
  }
  return opened;
}
