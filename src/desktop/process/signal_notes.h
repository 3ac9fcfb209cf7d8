#pragma once
// Signals reach the key read as notes through a pipe: a signal handler may only write a byte,
// and whoever waits for a key (a poll on redirected input, or the window's event wait through
// a watcher thread) also waits on the pipe.
#include <optional>

enum class SignalNote : char {
  interrupt = 'i',  // SIGINT: Ctrl+C in the terminal, delivered as the break key
  terminate = 't',  // SIGTERM, SIGHUP: the run ends in order
  stop = 's',       // the watcher thread is no longer needed
};

// The read end of the pipe (non-blocking); the pipe is made on first use.
int signal_note_fd();
// Async-signal-safe; a note that finds the pipe full is dropped.
void post_signal_note(SignalNote note);
// The next note, without waiting.
std::optional<SignalNote> take_signal_note();
