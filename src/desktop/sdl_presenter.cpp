/*
 * Offers mode 9 only if the window opens, and reports a failure just once.
 */
#include "desktop/sdl_presenter.h"

#include <cstdio>

bool SdlPresenter::provides_mode_9() {
  const bool opened = window_.open();
  if (!opened && !told_no_display_) {
    std::fprintf(stderr, "vez: no graphics display was found (%s)\n", SDL_GetError());
    told_no_display_ = true;
  }
  return opened;
}
