// Over a large seeded sample of singles of every exponent, both signs and subnormals: the number
// text keeps its form, holds the digits the two-step rounding gives, and reads back to within one
// unit in the seventh digit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "base/error_code.h"
#include "numbers/number_text.h"
#include "numbers/numeric_reading.h"

namespace {

constexpr int sample_size = 200'000;

struct Expected {
  std::uint64_t d;
  int e;  // the magnitude is about 0.d × 10^e after the rounding to seven digits
};

// The digits of the number text from the exact decimal expansion of the single, which the C
// library prints in full: sixteen digits with an exact half up, then seven on the eighth alone.
Expected expected_digits(float magnitude) {
  char expansion[160];
  std::snprintf(expansion, sizeof expansion, "%.120e", static_cast<double>(magnitude));
  const std::string text(expansion);
  const std::string digits = text.substr(0, 1) + text.substr(2, 120);
  int e = std::stoi(text.substr(text.find('e') + 1)) + 1;
  std::uint64_t g = std::stoull(digits.substr(0, 16)) + (digits[16] >= '5' ? 1 : 0);
  if (g == 10'000'000'000'000'000) {
    g /= 10;
    ++e;
  }
  std::uint64_t r = g / 1'000'000'000 + (g / 100'000'000 % 10 >= 5 ? 1 : 0);
  if (r == 10'000'000) {
    r /= 10;
    ++e;
  }
  while (r % 10 == 0) r /= 10;
  return {r, e};
}

// The significant digits that a number text shows, without point, exponent or padding zeros.
std::string shown_digits(const std::string& text) {
  std::string digits;
  for (const char c : text.substr(0, text.find('E'))) {
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

// Behind the sign position no blank stands, and a minus only as the exponent's sign.
bool signs_only_in_exponent(const std::string& text) {
  const std::size_t sign = text.find_first_of(" -", 1);
  return sign == std::string::npos || (sign >= 2 && text.compare(sign - 1, 2, "E-") == 0 &&
                                       text.find_first_of(" -", sign + 1) == std::string::npos);
}

float random_single(std::mt19937& random) {
  for (;;) {
    std::uint32_t bits = random();
    if (bits % 8 == 0) bits &= 0x807FFFFF;  // a share of subnormals
    const auto value = std::bit_cast<float>(bits);
    if (std::isfinite(value) && value != 0) return value;
  }
}

class NumberTextSample : public ::testing::Test {};

TEST_F(NumberTextSample, KeepsFormDigitsAndValue) {
  std::mt19937 random(20240607);
  int failures = 0;
  for (int i = 0; i < sample_size && failures < 10; ++i) {
    const float value = random_single(random);
    const std::string text = format_single(value);
    const Expected expected = expected_digits(std::fabs(value));
    const NumberReading reading = read_number(text);
    const SingleNarrowing narrowed = narrow_to_single(reading.value);
    const bool read_back = reading.error == error::none && narrowed.error == error::none;
    const float back = narrowed.value;
    const double unit = std::pow(10.0, expected.e - 7);

    const bool form_kept = text.size() >= 2 && text.size() <= 13 &&
                           text.find_first_not_of("0123456789.E+- ") == std::string::npos &&
                           text[0] == (value < 0 ? '-' : ' ') && signs_only_in_exponent(text);
    const bool digits_kept = shown_digits(text) == std::to_string(expected.d);
    const bool value_kept = read_back && std::fabs(static_cast<double>(back) - value) <= unit;
    if (!form_kept || !digits_kept || !value_kept) {
      ADD_FAILURE() << "value " << std::hexfloat << value << " gives \"" << text
                    << "\", reads back " << back << ", expected digits " << std::dec << expected.d;
      ++failures;
    }
  }
}

}  // namespace
