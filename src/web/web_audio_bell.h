#pragma once
// The bell through Web Audio: the window's tone (bell_tone), each ring heard after the one
// before. Browsers allow sound only after the user's first key or tap.
#include "base/bell.h"

class WebAudioBell : public Bell {
 public:
  // Gives the page's script the tone.
  WebAudioBell();
  void ring() override;
};
