#pragma once
// SDL subsystems start here, so that SDL never installs signal handlers of its own: the run
// frame owns SIGINT and SIGTERM.
#include <SDL2/SDL.h>

#include <string_view>

// False when the subsystem cannot be had (no audio device); SDL_GetError says why.
bool start_sdl_subsystem(Uint32 subsystem);

// The video drivers tried when SDL_VIDEODRIVER names none, in order: only those that show the
// page to a person, for SDL would fall back to one that draws nowhere. With WAYLAND_DISPLAY
// set, the desktop is a Wayland one, which runs X programs as well: its own protocol comes
// first, so that the window is drawn in the desktop's own pixels at its scale, sharp where an
// X window would be scaled up, and matched with its desktop entry by its app id. Without it,
// X11 comes first, and Wayland only where no X display answers: a compositor's socket found
// under its default name may belong to another desktop than the one the user sits at (an X
// session forwarded over ssh into a machine whose own desktop is Wayland).
const char* visible_video_drivers(std::string_view wayland_display);

// Video on a display that a person can see: the X Window System, Wayland or the screen driven
// directly. SDL's drivers that draw nowhere (offscreen, dummy) count only when named in
// SDL_VIDEODRIVER. False when there is no such display; SDL_GetError then names the cause.
bool start_sdl_video();
