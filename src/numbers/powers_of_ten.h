#pragma once
// Powers of ten as extended-precision numbers: a 64-bit significand and a binary exponent.
#include <cstdint>

// significand × 2^exponent, the top bit of the significand set.
struct Extended {
  std::uint64_t significand;
  int exponent;
};

// Digits below 10^18 times 10^350 overflow every double, and divided by it they lie below half
// the smallest subnormal.
inline constexpr int largest_power_of_ten = 350;

// 10^k for k from 0 to 350, to the nearest 64-bit significand (ties to even): exact up to 10^27.
const Extended& power_of_ten(int k);
