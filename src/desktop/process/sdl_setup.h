#pragma once
// SDL subsystems start here, so that SDL never installs signal handlers of its own: the run
// frame owns SIGINT and SIGTERM.
#include <SDL2/SDL.h>

// False when the subsystem cannot be had (no audio device); SDL_GetError says why.
bool start_sdl_subsystem(Uint32 subsystem);

// Video on a display that a person can see: the X Window System, Wayland or the screen driven
// directly. SDL's drivers that draw nowhere (offscreen, dummy) count only when named in
// SDL_VIDEODRIVER. False when there is no such display; SDL_GetError then names the cause.
bool start_sdl_video();
