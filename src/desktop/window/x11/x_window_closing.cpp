#include "desktop/window/x11/x_window_closing.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

// The handler in place before: SDL's, which ends in Xlib's.
XErrorHandler handler_before = nullptr;

int drop_events_sent_to_gone_windows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return handler_before != nullptr ? handler_before(display, error) : 0;
}

SetErrorHandler set_error_handler(void* library) {
  return library != nullptr ? reinterpret_cast<SetErrorHandler>(dlsym(library, "XSetErrorHandler"))
                            : nullptr;
}

}  // namespace

QuietWindowClosing::QuietWindowClosing() {
  // The library SDL's X11 video loads; without it there is no X connection to quieten.
  library_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (const SetErrorHandler set = set_error_handler(library_))
    handler_before = set(drop_events_sent_to_gone_windows);
}

QuietWindowClosing::~QuietWindowClosing() {
  if (library_ == nullptr) return;
  // SDL puts back the handler it found when its video subsystem ends; one set since is kept.
  if (const SetErrorHandler set = set_error_handler(library_)) {
    const XErrorHandler current = set(handler_before);
    if (current != drop_events_sent_to_gone_windows) set(current);
  }
  handler_before = nullptr;
  dlclose(library_);
}
