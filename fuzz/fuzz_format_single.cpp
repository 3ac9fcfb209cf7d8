// Arbitrary finite singles: the number text has 2 to 13 characters of its set, the right sign
// position, and reads back to within one unit in the seventh significant digit.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/error_code.h"
#include "numbers/number_text.h"
#include "numbers/numeric_reading.h"

namespace {

// e with 10^(e - 1) <= magnitude < 10^e, from the exact expansion the C library prints.
int decimal_exponent(float magnitude) {
  char expansion[160];
  std::snprintf(expansion, sizeof expansion, "%.120e", static_cast<double>(magnitude));
  return std::atoi(std::strchr(expansion, 'e') + 1) + 1;
}

bool form_kept(const std::string& text, float value) {
  if (text.size() < 2 || text.size() > 13) return false;
  if (text.find_first_not_of("0123456789.E+-", 1) != std::string::npos) return false;
  if (text[0] != (value < 0 ? '-' : ' ')) return false;
  const std::size_t minus = text.find('-', 1);
  return minus == std::string::npos ||
         (text[minus - 1] == 'E' && text.find('-', minus + 1) == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, 4);
  const auto value = std::bit_cast<float>(bits);
  if (!std::isfinite(value)) return 0;

  const std::string text = format_single(value);
  if (!form_kept(text, value)) std::abort();
  // A written single always reads back: neither the reading nor the narrowing may fail.
  const NumberReading reading = read_number(text);
  if (reading.error != error::none) std::abort();
  const SingleNarrowing narrowed = narrow_to_single(reading.value);
  if (narrowed.error != error::none) std::abort();
  const float back = narrowed.value;
  if (value == 0) {
    if (back != 0) std::abort();
    return 0;
  }
  const double unit = std::pow(10.0, decimal_exponent(std::fabs(value)) - 7);
  if (std::fabs(static_cast<double>(back) - value) > unit) std::abort();
  return 0;
}
