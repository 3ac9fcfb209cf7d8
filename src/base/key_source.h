#pragma once
// The keyboard's type-ahead queue as the platform fills it: the window's key presses already
// mapped to key events (keys that mean nothing never enter it), or the bytes of redirected
// standard input.
#include "base/key_event.h"

class KeySource {
 public:
  enum class Take {
    event,         // `event` holds the next key event
    none,          // nothing waits (only without the wait flag)
    end_of_input,  // redirected standard input is exhausted
    quit,          // the user closed the window, or SIGTERM or SIGHUP arrived
    read_error,    // reading standard input failed; read_errno says why
  };
  virtual ~KeySource() = default;
  virtual Take take(bool wait, KeyEvent& event) = 0;
  // The closing wait's key: any key at the console, wherever the user may type it. A source
  // with one place for keys takes it as a waiting take does.
  virtual Take take_any_key(KeyEvent& event) { return take(true, event); }
  // Drops every key waiting in the type-ahead queue.
  virtual void discard_waiting() = 0;
  // The errno of the read that gave read_error. The key read decides what it means.
  virtual int read_errno() const { return 0; }
};
