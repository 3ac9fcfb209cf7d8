/*
 * Builds the whole table at compile time from exact big-integer powers of five, so that a lookup
 * only indexes it. The factor 2^k goes into the exponent alone, and rounding is needed just where
 * 5^k outgrows 64 bits.
 */
#include "numbers/powers_of_ten.h"

#include <array>
#include <cstddef>

#include "numbers/big_unsigned.h"

namespace {

// 5^k × 2^k, that is 10^k, to the nearest 64-bit significand.
constexpr Extended nearest_extended(const BigUnsigned& five_power, int k) {
  const int length = five_power.bit_length();
  // For k = 1, 5 has 3 bits: it is shifted up by 61 and the exponent is 1 + 3 - 64 = -60.
  if (length <= 64) return {five_power.bits_from(0) << (64 - length), k + length - 64};
  const int dropped = length - 64;
  std::uint64_t significand = five_power.bits_from(dropped);
  const bool half = five_power.bit(dropped - 1);
  const bool beyond_half = five_power.any_bit_below(dropped - 1);
  if (half && (beyond_half || (significand & 1) != 0)) {
    ++significand;
    // A significand of all ones wraps to 0: the value is then 2^64, kept as 2^63 with the exponent
    // one higher.
    if (significand == 0) return {std::uint64_t{1} << 63, k + dropped + 1};
  }
  return {significand, k + dropped};
}

// Built by the compiler from the exact powers of five.
constexpr std::array<Extended, largest_power_of_ten + 1> powers = [] {
  std::array<Extended, largest_power_of_ten + 1> table{};
  BigUnsigned five_power(1);
  for (int k = 0; k <= largest_power_of_ten; ++k) {
    table[static_cast<std::size_t>(k)] = nearest_extended(five_power, k);
    five_power.multiply(5);
  }
  return table;
}();

}  // namespace

const Extended& power_of_ten(int k) {
  return powers[static_cast<std::size_t>(k)];
}
