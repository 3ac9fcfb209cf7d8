// While the window closes, the X error that SDL's wake-up can bring, an event sent to a window
// that is gone, is dropped; every other X error still reaches the handler that was in place.
#include "desktop/window/x11/x_window_closing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "child_process.h"

// After the test framework: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

std::vector<std::pair<int, int>> errors_seen;  // error code, request code

int record_error(Display*, XErrorEvent* error) {
  errors_seen.emplace_back(error->error_code, error->request_code);
  return 0;
}

void send_wake_up(Display* display, Window window) {
  XEvent wake{};
  wake.xclient.type = ClientMessage;
  wake.xclient.window = window;
  wake.xclient.format = 32;
  XSendEvent(display, window, False, NoEventMask, &wake);
  XSync(display, False);
}

TEST(XWindowClosingTest, AnEventSentToAWindowThatIsGoneIsDroppedOnlyWhileTheWindowCloses) {
  ChildProcess xvfb({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                    ChildOptions{});
  if (!xvfb.await_output("\n", 15s)) GTEST_SKIP() << "Xvfb could not start a virtual display";
  const std::string name = ":" + xvfb.output_so_far().substr(0, xvfb.output_so_far().find('\n'));
  Display* display = XOpenDisplay(name.c_str());
  ASSERT_NE(display, nullptr);
  const XErrorHandler handler_before = XSetErrorHandler(record_error);
  const Window gone =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, gone);
  errors_seen.clear();
  {
    const QuietWindowClosing quiet;
    send_wake_up(display, gone);
    EXPECT_TRUE(errors_seen.empty());
    XMapWindow(display, gone);
    XSync(display, False);
    EXPECT_EQ(errors_seen, (std::vector<std::pair<int, int>>{{BadWindow, X_MapWindow}}));
  }
  errors_seen.clear();
  send_wake_up(display, gone);
  EXPECT_EQ(errors_seen, (std::vector<std::pair<int, int>>{{BadWindow, X_SendEvent}}))
      << "the handler in place before is back";
  XSetErrorHandler(handler_before);
  XCloseDisplay(display);
  xvfb.terminate(5s);
}

}  // namespace
