#pragma once
// The audible signal.

class Bell {
 public:
  virtual ~Bell() = default;
  virtual void ring() = 0;
};

class SilentBell : public Bell {
 public:
  void ring() override { ++rings; }
  int rings = 0;
};

// A beep: byte 7 into the transcript when standard output is redirected, and the bell sounds.
void sound_bell();
