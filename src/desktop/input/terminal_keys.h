#pragma once
// Keys from the terminal itself, for the one wait that needs a key when no window could be
// opened: the closing wait after "Illegal function call". The terminal is switched to raw
// mode only while a key is read and put back as it was at once.
#include "base/key_source.h"

class TerminalKeys {
 public:
  KeySource::Take take(bool wait, KeyEvent& event);
  void discard_waiting();
};
