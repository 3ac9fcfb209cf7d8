#pragma once
// Standard output (handle 1) as the platform provides it.
#include <string_view>

class StandardOutput {
 public:
  virtual ~StandardOutput() = default;
  // Each returns 0, or the errno of the failure; the run frame decides what a failure means.
  virtual int write(std::string_view bytes) = 0;
  virtual int flush() = 0;
};
