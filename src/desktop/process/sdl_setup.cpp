/*
 * Starts SDL subsystems with their hints set first, since SDL reads them while starting. Video
 * takes the same path with a driver list chosen from the environment, and on failure puts a cause
 * drawn from those variables in place of SDL's message.
 */
#include "desktop/process/sdl_setup.h"

#include <cstdlib>
#include <string>

#include "desktop/process/quiet_standard_error.h"

namespace {

// Unset and empty come out alike, so an empty DISPLAY counts as no display.
std::string set_variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string why_no_display() {
  const std::string named = set_variable("SDL_VIDEODRIVER");
  if (!named.empty()) return "the video driver \"" + named + "\" of SDL_VIDEODRIVER cannot start";
  const std::string x = set_variable("DISPLAY");
  const std::string wayland = set_variable("WAYLAND_DISPLAY");
  if (x.empty() && wayland.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  // With DISPLAY ":0" and WAYLAND_DISPLAY "wayland-0" both are named, joined by "and".
  std::string cause;
  if (!x.empty()) cause = "the X display \"" + x + "\"";
  if (!x.empty() && !wayland.empty()) cause += " and ";
  if (!wayland.empty()) cause += "the Wayland display \"" + wayland + "\"";
  return cause + " cannot be reached";
}

}  // namespace

const char* visible_video_drivers(std::string_view wayland_display) {
  return wayland_display.empty() ? "x11,wayland,kmsdrm" : "wayland,x11,kmsdrm";
}

bool start_sdl_subsystem(Uint32 subsystem) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A calculator waiting at its prompt is no reason to keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return SDL_InitSubSystem(subsystem) == 0;
}

bool start_sdl_video() {
  if (set_variable("SDL_VIDEODRIVER").empty())
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visible_video_drivers(set_variable("WAYLAND_DISPLAY")));
  bool started = false;
  {
    const QuietStandardError quiet;
    started = start_sdl_subsystem(SDL_INIT_VIDEO);
  }
  // Passed through "%s" because the names come from the environment and may hold percent signs.
  if (!started) SDL_SetError("%s", why_no_display().c_str());
  return started;
}
