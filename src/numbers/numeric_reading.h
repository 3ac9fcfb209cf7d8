#pragma once
// Entered text read as a number, narrowed to single precision, and compared. Nothing here ends
// the run: a value out of range or a type suffix the number does not meet comes back as the
// numbered error, which the caller raises, so that the report names the caller's own step.
#include <string_view>

#include "base/error_code.h"

// The double the text begins with; or, with `error` set to Overflow (6) or Type mismatch (13),
// no value.
struct NumberReading {
  double value;
  ErrorCode error;
};

// The nearest single; or, with `error` set to Overflow (6) beyond the single range, no value.
struct SingleNarrowing {
  float value;
  ErrorCode error;
};

NumberReading read_number(std::string_view text);
SingleNarrowing narrow_to_single(double value);
bool at_least(float a, float b);
