#pragma once
// The window's event pump, and so the run's keyboard while a window shows the page: key
// presses become key events in a first-in first-out type-ahead queue, an uncovered or resized
// window shows the last frame again, Alt+Enter switches full screen. Waiting blocks in SDL's
// event wait; signal notes reach it as SDL events through a watcher thread. Without a window, the terminal gives the key, unless the window is the only
// console (vez --window): then there is nothing to wait for.
#include <SDL2/SDL.h>

#include <deque>
#include <thread>

#include "base/key_source.h"
#include "desktop/input/sdl_key_translation.h"
#include "desktop/input/terminal_keys.h"
#include "desktop/window/sdl_window.h"

class WindowEventPump : public KeySource {
 public:
  explicit WindowEventPump(SdlWindow& window, bool terminal_without_window = true)
      : window_(window), terminal_without_window_(terminal_without_window) {}
  ~WindowEventPump() override;
  WindowEventPump(const WindowEventPump&) = delete;
  WindowEventPump& operator=(const WindowEventPump&) = delete;

  Take take(bool wait, KeyEvent& event) override;
  void discard_waiting() override;

 private:
  void watch_signal_notes();
  void take_pending_events();
  void handle(const SDL_Event& event);

  SdlWindow& window_;
  bool terminal_without_window_;
  SdlKeyTranslator translator_;
  TerminalKeys terminal_;
  std::deque<KeyEvent> type_ahead_;
  bool quit_ = false;
  bool show_again_ = false;  // the window was uncovered or resized
  Uint32 note_event_ = 0;    // the SDL event type that carries a signal note
  std::thread watcher_;
};
