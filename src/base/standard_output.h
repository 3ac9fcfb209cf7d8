#pragma once
// Standard output (handle 1) as the platform provides it.
#include <string_view>

class StandardOutput {
 public:
  virtual ~StandardOutput() = default;
  // Each returns 0, or the errno of the failure; the run frame decides what a failure means.
  virtual int write(std::string_view bytes) = 0;
  virtual int flush() = 0;
  // False for a standard output the run leaves alone: what it is given reaches no one.
  virtual bool is_used() const { return true; }
};
