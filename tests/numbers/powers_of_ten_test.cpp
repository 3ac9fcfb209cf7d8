#include "numbers/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The C library reads "1e<k>" as a long double correctly rounded to its 64-bit significand.
TEST(PowerOfTen, IsTheNearestExtendedNumber) {
  for (int k = 0; k <= largest_power_of_ten; ++k) {
    const Extended& power = power_of_ten(k);
    ASSERT_GE(power.significand, 1ull << 63) << k;
    const std::string text = "1e" + std::to_string(k);
    EXPECT_EQ(std::ldexp(static_cast<long double>(power.significand), power.exponent),
              std::strtold(text.c_str(), nullptr))
        << "10^" << k;
  }
}

}  // namespace
