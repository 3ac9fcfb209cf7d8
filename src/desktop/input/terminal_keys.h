#pragma once
// Keys from the terminal itself: the key of a wait when no window could be opened (the closing
// wait after "Illegal function call"), and beside an open window the closing wait's key when
// it is typed at the terminal. The terminal is raw only while a key is waited for and put back
// as it was at once.
#include "base/key_source.h"

class TerminalKeys {
 public:
  // Raw for this one take.
  KeySource::Take take(bool wait, KeyEvent& event);
  // The key whose bytes wait on the terminal, which the caller holds raw; none when no byte
  // waits. Nothing is left of it: all the bytes of an escape sequence are taken with it.
  static KeySource::Take read_waiting_key(KeyEvent& event);
  void discard_waiting();
};
