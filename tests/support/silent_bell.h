#pragma once
// A bell that only counts its rings.
#include "base/bell.h"

class SilentBell : public Bell {
 public:
  void ring() override { ++rings; }
  int rings = 0;
};
