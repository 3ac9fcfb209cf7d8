#pragma once
// A standard output that keeps every byte written, or fails every write and flush with an
// errno a test chooses.
#include <string>
#include <string_view>

#include "base/standard_output.h"

class CapturedOutput : public StandardOutput {
 public:
  int write(std::string_view bytes) override {
    if (fail_with != 0) return fail_with;
    bytes_written.append(bytes);
    return 0;
  }
  int flush() override { return fail_with; }
  std::string bytes_written;
  int fail_with = 0;  // an errno that every write and flush fails with
};
