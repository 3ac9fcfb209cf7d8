#pragma once
// Standard output left alone: in the window as the console (vez --window) the page is where
// everything is written, so nothing reaches the process's own handle 1.
#include "base/standard_output.h"

class UnusedOutput : public StandardOutput {
 public:
  int write(std::string_view) override { return 0; }
  int flush() override { return 0; }
  bool is_used() const override { return false; }
};
