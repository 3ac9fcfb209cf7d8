#pragma once
// The full report of a numbered error as one text: a line end, the error's message, " in ",
// "module ", the module's name, " at address ", the location, a line end. It is built in place
// without allocating, so that the arithmetic fault handler writes the same report from a
// signal handler that the run frame writes at the report channel.
#include <array>
#include <cstddef>
#include <string_view>

#include "base/error_code.h"
#include "base/failing_location.h"

class FullReport {
 public:
  FullReport(ErrorCode number, FailingLocation location);
  std::string_view text() const { return {bytes_.data(), length_}; }

 private:
  void add(std::string_view piece);

  std::array<char, 96> bytes_{};
  std::size_t length_ = 0;
};
