#pragma once
// The bell through Web Audio: the window's tone, 0.1 s of an 800 Hz square wave, each ring
// heard after the one before. Browsers allow sound only after the user's first key or tap.
#include "base/bell.h"

class WebAudioBell : public Bell {
 public:
  void ring() override;
};
