#include "numbers/decimal_scaling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "numbers/powers_of_ten.h"

namespace {

__extension__ typedef unsigned __int128 Uint128;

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
  if (power > largest_power_of_ten) return std::numeric_limits<long double>::infinity();
  if (power < -largest_power_of_ten) return 0;
  const Extended& ten = power_of_ten(power < 0 ? -power : power);
  if (power >= 0) return round_to_double(Uint128{digits} * ten.significand, ten.exponent);

  // The quotient gets 62 bits or more; its lowest bit, set when the division leaves a
  // remainder, lets the one rounding see what lies beyond them.
  const int shift = 127 - std::bit_width(digits);
  const Uint128 numerator = Uint128{digits} << shift;
  const Uint128 quotient = numerator / ten.significand;
  const bool inexact = numerator % ten.significand != 0;
  return round_to_double(quotient << 1 | Uint128{inexact}, -shift - ten.exponent - 1);
}
