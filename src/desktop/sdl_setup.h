#pragma once
// SDL subsystems start here, so that SDL never installs signal handlers of its own: the run
// frame owns SIGINT and SIGTERM.
#include <SDL2/SDL.h>

// False when the subsystem cannot be had (no display, no audio device); SDL_GetError says why.
bool start_sdl_subsystem(Uint32 subsystem);
