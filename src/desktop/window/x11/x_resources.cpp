/*
 * Loads libX11, connects to the display, copies its resource string and closes both again; a
 * missing library, function, display or string gives an empty result.
 */
#include "desktop/window/x11/x_resources.h"

#include <dlfcn.h>

namespace {

struct XDisplay;
using OpenDisplay = XDisplay* (*)(const char*);
using ResourceManagerString = char* (*)(XDisplay*);
using CloseDisplay = int (*)(XDisplay*);

}  // namespace

std::optional<std::string> read_x_resources() {
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  const auto open = reinterpret_cast<OpenDisplay>(dlsym(library, "XOpenDisplay"));
  const auto resources =
      reinterpret_cast<ResourceManagerString>(dlsym(library, "XResourceManagerString"));
  const auto close = reinterpret_cast<CloseDisplay>(dlsym(library, "XCloseDisplay"));
  std::optional<std::string> text;
  if (open != nullptr && resources != nullptr && close != nullptr) {
    if (XDisplay* display = open(nullptr)) {
      // The string belongs to the display, so it is copied before the connection closes.
      if (const char* found = resources(display)) text = found;
      close(display);
    }
  }
  dlclose(library);
  return text;
}
