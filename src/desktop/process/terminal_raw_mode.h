#pragma once
// The terminal in full raw mode for as long as a TerminalRawMode lives: every key arrives as
// bytes, none is echoed, none is kept for a line, none raises a signal (Ctrl+C, Ctrl+\,
// Ctrl+Z) or stops the output (Ctrl+S, Ctrl+Q). The terminal is given back exactly as it was
// found on every way out: at the end of the object's life; on a signal that ends the process
// (SIGQUIT, SIGFPE, SIGUSR1, a crash ...), before the signal takes its course or the handler
// the run installed for it; while the process is stopped (SIGTSTP), raw again after SIGCONT;
// and when a library ends the process with exit(), as Xlib does when the display goes away.
// SIGINT, SIGTERM and SIGHUP reach the key read as notes and end the wait in order.
// One lives at a time: the handlers share its record.

// The run is a job in the background of its controlling terminal (started with &), where
// reading the terminal, or changing or flushing its settings, would stop it. A terminal that
// controls no job of ours stops nothing.
bool runs_in_terminal_background();

class TerminalRawMode {
 public:
  TerminalRawMode();
  ~TerminalRawMode();
  TerminalRawMode(const TerminalRawMode&) = delete;
  TerminalRawMode& operator=(const TerminalRawMode&) = delete;

 private:
  bool active_;
};
