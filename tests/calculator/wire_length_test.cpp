#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "calculator/calculator.h"

namespace {

// Distance of 468000 from frequency times length; exact in long double, since the product of
// two singles needs only 48 significant bits.
long double miss(float frequency, float length) {
  return std::fabs(static_cast<long double>(frequency) * static_cast<long double>(length) -
                   468000.0L);
}

// Rounded once, to nearest: no neighbouring single comes closer to 468000 / frequency. (For
// this numerator no quotient lies near enough to a midpoint of singles for the 64-bit
// intermediate to round it the other way, so the result is the correctly rounded quotient.)
TEST(WireLength, IsTheSingleNearestToTheQuotientOverTheWholeRange) {
  std::mt19937 random(20251222);
  // Every single from 1 up: exponents 127 to 254, any significand.
  std::uniform_int_distribution<std::uint32_t> bits(0x3F800000u, 0x7F7FFFFFu);
  for (int i = 0; i < 200000; ++i) {
    const std::uint32_t pattern = bits(random);
    float frequency;
    std::memcpy(&frequency, &pattern, sizeof frequency);
    const float length = wire_length_for(frequency);
    ASSERT_GT(length, 0.0f) << frequency;
    ASSERT_LE(length, 468000.0f) << frequency;
    const long double here = miss(frequency, length);
    ASSERT_LE(here, miss(frequency, std::nextafter(length, 0.0f))) << frequency;
    ASSERT_LE(here, miss(frequency, std::nextafter(length, INFINITY))) << frequency;
  }
}

TEST(WireLength, EndsOfTheAcceptedRange) {
  EXPECT_EQ(wire_length_for(1.0f), 468000.0f);
  EXPECT_EQ(wire_length_for(3.40282347e+38f), 1.37532848e-33f);
}

}  // namespace
