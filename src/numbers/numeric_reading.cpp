#include "numbers/numeric_reading.h"

#include <cfloat>
#include <cmath>

#include "base/error_code.h"
#include "base/run_end.h"
#include "numbers/decimal_scaling.h"
#include "numbers/number_scan.h"

namespace {

// Midway between the largest single and 2^128: a double from here on rounds beyond the single
// range.
constexpr double single_overflow_threshold = 0x1.ffffffp+127;

void check_type_suffix(const ScannedNumber& number) {
  if (number.suffix == '%' && !number.fits_16_bits) raise_fatal_error(error::type_mismatch);
  if (number.suffix == '&' && !number.fits_32_bits) raise_fatal_error(error::type_mismatch);
}

}  // namespace

double read_number(std::string_view text) {
  const ScannedNumber number = scan_number(text);
  long double magnitude = 0;
  if (number.digits != 0) {
    magnitude = scale_decimal(number.digits, number.power);
    if (magnitude >= DBL_MAX) raise_fatal_error(error::overflow);
  }
  check_type_suffix(number);
  const auto value = static_cast<double>(magnitude);
  return number.negative ? -value : value;
}

float narrow_to_single(double value) {
  if (std::fabs(value) >= single_overflow_threshold) raise_fatal_error(error::overflow);
  return static_cast<float>(value);
}

bool at_least(float a, float b) {
  return a >= b;
}
