#pragma once
// The audible signal.

class Bell {
 public:
  virtual ~Bell() = default;
  virtual void ring() = 0;
};
