#include "desktop/sdl_setup.h"

bool start_sdl_subsystem(Uint32 subsystem) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A calculator waiting at its prompt is no reason to keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return SDL_InitSubSystem(subsystem) == 0;
}
