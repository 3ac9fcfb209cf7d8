#include "desktop/window/sdl_window_icon.h"

#include <cstdlib>

#include "desktop/window/window_icon.h"

void name_window_class() {
  // SDL reads these when it makes a window; a value the user set in the environment stands.
  setenv("SDL_VIDEO_X11_WMCLASS", application_id, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", application_id, 0);
}

void show_window_icon(SDL_Window* window) {
  // SDL copies the pixels; the table stays as it is.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(window_icon_rgba.data()), window_icon_size, window_icon_size, 32,
      window_icon_size * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
