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
