#include "numbers/numeric_reading.h"

#include <cfloat>
#include <cmath>

#include "numbers/decimal_scaling.h"
#include "numbers/number_scan.h"

namespace {

// Midway between the largest single and 2^128: a double from here on rounds beyond the single
// range.
constexpr double single_overflow_threshold = 0x1.ffffffp+127;

bool meets_type_suffix(const ScannedNumber& number) {
  if (number.suffix == '%') return number.fits_16_bits;
  if (number.suffix == '&') return number.fits_32_bits;
  return true;
}

}  // namespace

NumberReading read_number(std::string_view text) {
  const ScannedNumber number = scan_number(text);
  long double magnitude = 0;
  if (number.digits != 0) {
    magnitude = scale_decimal(number.digits, number.power);
    // Out of range before the suffix is looked at: 1E400% is an overflow.
    if (magnitude >= DBL_MAX) return {0, error::overflow};
  }
  if (!meets_type_suffix(number)) return {0, error::type_mismatch};
  const auto value = static_cast<double>(magnitude);
  return {number.negative ? -value : value, error::none};
}

SingleNarrowing narrow_to_single(double value) {
  if (std::fabs(value) >= single_overflow_threshold) return {0, error::overflow};
  return {static_cast<float>(value), error::none};
}

bool at_least(float a, float b) {
  return a >= b;
}
