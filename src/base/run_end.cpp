#include "base/run_end.h"

#include <cstdio>
#include <exception>

namespace {

RunEndings installed{};

// An ending that returns, or none installed, is a defect of the program, not of the run.
[[noreturn]] void no_ending() {
  std::fputs("vez: a run ended without the run frame's endings\n", stderr);
  std::terminate();
}

}  // namespace

void install_run_endings(const RunEndings& endings) {
  installed = endings;
}

void raise_fatal_error(ErrorCode code) {
  if (installed.fatal_error != nullptr) installed.fatal_error(code, find_failing_location());
  no_ending();
}

void report_break() {
  if (installed.break_key != nullptr) installed.break_key();
  no_ending();
}

void end_run() {
  if (installed.orderly != nullptr) installed.orderly();
  no_ending();
}
