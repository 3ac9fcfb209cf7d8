#include "desktop/window/first_window.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/window/x11/x_resources.h"

namespace {

// SDL 2.26 draws X11 windows in pixels and knows nothing of the desktop's scale there, so the
// scale comes from what the desktop tells X11 programs. Elsewhere (Wayland) the window is
// sized in the desktop's points and SDL_WINDOW_ALLOW_HIGHDPI gives it the pixels.
double scale_of_desktop() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return 1;
  const char* gdk_scale = std::getenv("GDK_SCALE");
  const std::optional<std::string> resources = read_x_resources();
  return desktop_scale(
      gdk_scale != nullptr ? std::optional<std::string_view>(gdk_scale) : std::nullopt,
      resources ? std::optional<std::string_view>(*resources) : std::nullopt);
}

}  // namespace

SDL_Rect FirstWindow::creation_rect() {
  // Where the desktop does not tell its usable area, it is taken to have room for the window.
  SDL_Rect usable{0, 0, preferred_first_window.width, preferred_first_window.height};
  SDL_GetDisplayUsableBounds(0, &usable);
  usable_ = {usable.x, usable.y, usable.w, usable.h};
  scale_ = scale_of_desktop();
  const Frame frame = assumed_frame(scale_);
  const Placement client = first_window_placement(usable_, frame, scale_);
  created_ = {client.width, client.height};
  // A new window's position is its frame's, as window managers place it.
  return {client.x - frame.left, client.y - frame.top, client.width, client.height};
}

void FirstWindow::settle(SDL_Window* window) {
  if (settled_) return;
  Frame frame{0, 0, 0, 0};
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
    return;
  if (frame == Frame{0, 0, 0, 0}) return;  // not framed yet, or never
  settled_ = true;
  Size now{0, 0};
  SDL_GetWindowSize(window, &now.width, &now.height);
  const bool full_screen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (!(now == created_) || full_screen) return;  // the user's size stands
  const Placement client = first_window_placement(usable_, frame, scale_);
  // Moved and sized by the client area: SDL takes the frame into account.
  SDL_SetWindowSize(window, client.width, client.height);
  SDL_SetWindowPosition(window, client.x, client.y);
}
