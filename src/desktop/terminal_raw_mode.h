#pragma once
// The terminal in full raw mode for as long as a TerminalRawMode lives: every key arrives as
// bytes, none is echoed, none is kept for a line, none raises a signal (Ctrl+C, Ctrl+\,
// Ctrl+Z) or stops the output (Ctrl+S, Ctrl+Q). The terminal is given back exactly as it was
// found on every way out: at the end of the object's life, on SIGQUIT from outside (after
// which the signal takes its course), and while the process is stopped (SIGTSTP); after
// SIGCONT the mode is raw again.
#include <signal.h>

class TerminalRawMode {
 public:
  TerminalRawMode();
  ~TerminalRawMode();
  TerminalRawMode(const TerminalRawMode&) = delete;
  TerminalRawMode& operator=(const TerminalRawMode&) = delete;

 private:
  bool active_;
  struct sigaction saved_quit_ {};
  struct sigaction saved_stop_ {};
  struct sigaction saved_continue_ {};
};
