#pragma once
// The window's event pump, and so the run's keyboard while a window shows the page: key
// presses become key events in a first-in first-out type-ahead queue, an uncovered or resized
// window shows the last frame again, Alt+Enter switches full screen. Waiting blocks in SDL's
// event wait; signal notes reach it as SDL events through a watcher thread. A run started from
// a terminal has that terminal as a console too: without a window it gives the key, and beside
// the window it answers the closing wait, whose prompt stands on both. With the window as the
// only console (vez --window) the terminal is never read, and without a window there is
// nothing to wait for.
#include <SDL2/SDL.h>

#include <deque>
#include <thread>

#include "base/key_source.h"
#include "desktop/input/sdl_key_translation.h"
#include "desktop/input/terminal_keys.h"
#include "desktop/window/sdl_window.h"

class WindowEventPump : public KeySource {
 public:
  explicit WindowEventPump(SdlWindow& window, bool terminal_is_console = true)
      : window_(window), terminal_is_console_(terminal_is_console) {}
  ~WindowEventPump() override;
  WindowEventPump(const WindowEventPump&) = delete;
  WindowEventPump& operator=(const WindowEventPump&) = delete;

  Take take(bool wait, KeyEvent& event) override;
  // A key from the window or, when it is a console, the terminal, whichever comes first; the
  // wait blocks on both.
  Take take_any_key(KeyEvent& event) override;
  // The window's type-ahead, and the terminal's when it is a console.
  void discard_waiting() override;

 private:
  void register_events();
  void watch_signal_notes();
  void take_pending_events();
  // The first key typed ahead, when there is one.
  bool take_typed_ahead(KeyEvent& event);
  void handle(const SDL_Event& event);

  SdlWindow& window_;
  bool terminal_is_console_;
  SdlKeyTranslator translator_;
  TerminalKeys terminal_;
  std::deque<KeyEvent> type_ahead_;
  bool quit_ = false;
  bool show_again_ = false;      // the window was uncovered or resized
  bool terminal_ready_ = false;  // the terminal has a key for the closing wait
  Uint32 note_event_ = 0;        // the SDL event type that carries a signal note
  Uint32 terminal_event_ = 0;    // the SDL event type that says the terminal has a key
  std::thread watcher_;
};
