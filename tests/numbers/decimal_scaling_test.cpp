#include "numbers/decimal_scaling.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// The C library's reading of digits × 10^power, correctly rounded, as the reference.
double library_reading(std::uint64_t digits, int power) {
  const std::string text = std::to_string(digits) + "e" + std::to_string(power);
  return std::strtod(text.c_str(), nullptr);
}

std::uint64_t random_digits(std::mt19937_64& random) {
  return 100'000'000'000'000'000 + random() % 900'000'000'000'000'000;
}

// With an exact power of ten (up to 10^27) the one rounding is the correct rounding.
TEST(ScaleDecimal, RoundsCorrectlyWithExactPowers) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t digits = random_digits(random);
    const int power = static_cast<int>(random() % 55) - 27;
    ASSERT_EQ(static_cast<double>(scale_decimal(digits, power)), library_reading(digits, power))
        << digits << "e" << power;
  }
}

// Beyond 10^27 the power is the nearest 64-bit significand, so the result stays within one unit
// of the correct rounding, subnormals included.
TEST(ScaleDecimal, StaysWithinOneUnitWithRoundedPowers) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t digits = random_digits(random);
    const int power = static_cast<int>(random() % 631) - 340;
    const double reference = library_reading(digits, power);
    if (reference >= DBL_MAX) continue;
    const auto scaled = static_cast<double>(scale_decimal(digits, power));
    ASSERT_LE(std::fabs(scaled - reference), std::fabs(std::nextafter(reference, 0.0) - reference))
        << digits << "e" << power;
  }
}

TEST(ScaleDecimal, KeepsMagnitudesBeyondTheDoubleRangeVisible) {
  EXPECT_GE(scale_decimal(200'000'000'000'000'000, 291), DBL_MAX);
  EXPECT_EQ(scale_decimal(1, 351), HUGE_VALL);
  EXPECT_EQ(scale_decimal(999'999'999'999'999'999, -351), 0);
  EXPECT_EQ(scale_decimal(100'000'000'000'000'000, -341), 0);
  EXPECT_EQ(scale_decimal(500'000'000'000'000'000, -341), 0x1p-1074);
}

}  // namespace
