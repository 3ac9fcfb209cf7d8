#pragma once
// A standard output that takes every byte and keeps none, for runs too long to capture.
#include <string_view>

#include "base/standard_output.h"

class DiscardingOutput : public StandardOutput {
 public:
  int write(std::string_view) override { return 0; }
  int flush() override { return 0; }
};
