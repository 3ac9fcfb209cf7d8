#pragma once
// Wakes the window's event wait when the terminal has a key: for as long as it lives, a thread
// waits for standard input and, once it is ready, pushes one SDL event of the given type.
#include <SDL2/SDL.h>

#include <thread>

class TerminalWatch {
 public:
  explicit TerminalWatch(Uint32 ready_event);
  ~TerminalWatch();
  TerminalWatch(const TerminalWatch&) = delete;
  TerminalWatch& operator=(const TerminalWatch&) = delete;

 private:
  int stop_read_ = -1;
  int stop_write_ = -1;
  std::thread watcher_;
};
