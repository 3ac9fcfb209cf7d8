#pragma once
// Closing the window without tripping over SDL's own wake-up. SDL 2.26 wakes a wait for events
// by sending an event to the window over a second connection to the X server, even from the
// thread that waits; the server may take that event after the window is gone, and the error
// that comes back would end the program with status 1 (Xlib's default for an X error). The
// error comes to light only when SDL's video ends and closes that connection, after putting
// back the handler it found when it started: so a QuietWindowClosing is made before SDL's video
// starts and lives until it has ended. While it lives, that error, an event sent to a window
// that no longer exists, is dropped; every other X error goes where it went before.
class QuietWindowClosing {
 public:
  QuietWindowClosing();
  ~QuietWindowClosing();
  QuietWindowClosing(const QuietWindowClosing&) = delete;
  QuietWindowClosing& operator=(const QuietWindowClosing&) = delete;

 private:
  void* library_ = nullptr;  // libX11, looked up when the program runs, as SDL does
};
