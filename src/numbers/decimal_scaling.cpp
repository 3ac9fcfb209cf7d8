#include "numbers/decimal_scaling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "numbers/big_unsigned.h"

namespace {

__extension__ typedef unsigned __int128 Uint128;

// significand × 2^exponent with the top bit of the significand set.
struct Extended {
  std::uint64_t significand;
  int exponent;
};

// Digits below 10^18 times 10^350 overflow every double, and divided by it they lie below half
// the smallest subnormal.
constexpr int largest_power = 350;

// 5^k × 2^k, that is 10^k, to the nearest 64-bit significand (ties to even): exact up to 10^27.
constexpr Extended nearest_extended(const BigUnsigned& five_power, int k) {
  const int length = five_power.bit_length();
  if (length <= 64) return {five_power.bits_from(0) << (64 - length), k + length - 64};
  const int dropped = length - 64;
  std::uint64_t significand = five_power.bits_from(dropped);
  const bool half = five_power.bit(dropped - 1);
  const bool beyond_half = five_power.any_bit_below(dropped - 1);
  if (half && (beyond_half || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) return {std::uint64_t{1} << 63, k + dropped + 1};
  }
  return {significand, k + dropped};
}

constexpr std::array<Extended, largest_power + 1> powers_of_ten = [] {
  std::array<Extended, largest_power + 1> table{};
  BigUnsigned five_power(1);
  for (int k = 0; k <= largest_power; ++k) {
    table[k] = nearest_extended(five_power, k);
    five_power.multiply(5);
  }
  return table;
}();

int bit_length(Uint128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 64 + std::bit_width(high);
  return std::bit_width(static_cast<std::uint64_t>(value));
}

// w × 2^z rounded once to the nearest double (ties to even), subnormals included; w is nonzero
// and below 2^126.
long double round_to_double(Uint128 w, int z) {
  const int top = bit_length(w) - 1 + z;
  const int last_place = std::max(top - 52, -1074);
  const int dropped = last_place - z;
  if (dropped <= 0) return std::ldexp(static_cast<long double>(w), z);
  if (dropped >= 127) return 0;  // w lies below half of the last place
  Uint128 kept = w >> dropped;
  const Uint128 rest = w - (kept << dropped);
  const Uint128 half = Uint128{1} << (dropped - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  return std::ldexp(static_cast<long double>(kept), last_place);
}

}  // namespace

long double scale_decimal(std::uint64_t digits, int power) {
  if (power > largest_power) return std::numeric_limits<long double>::infinity();
  if (power < -largest_power) return 0;
  const Extended& ten = powers_of_ten[static_cast<std::size_t>(power < 0 ? -power : power)];
  if (power >= 0) return round_to_double(Uint128{digits} * ten.significand, ten.exponent);

  // The quotient gets 62 bits or more; its lowest bit, set when the division leaves a
  // remainder, lets the one rounding see what lies beyond them.
  const int shift = 127 - std::bit_width(digits);
  const Uint128 numerator = Uint128{digits} << shift;
  const Uint128 quotient = numerator / ten.significand;
  const bool inexact = numerator % ten.significand != 0;
  return round_to_double(quotient << 1 | Uint128{inexact}, -shift - ten.exponent - 1);
}
