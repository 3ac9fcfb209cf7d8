#pragma once
// The bell of a headless run whose standard output is a terminal: the transcript already
// carries each bell's BEL to that terminal, which rings it, so a tone of our own would make
// every bell sound twice.
#include "base/bell.h"

class TerminalBell : public Bell {
 public:
  void ring() override {}
};
