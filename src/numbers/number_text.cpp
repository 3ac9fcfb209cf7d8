#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/big_unsigned.h"

namespace {

constexpr std::uint64_t ten_to_15 = 1'000'000'000'000'000;
constexpr std::uint64_t ten_to_16 = 10 * ten_to_15;
constexpr int significant_digits = 7;
constexpr int fixed_form_limit = 7;

// The powers of five that fit in 32 bits.
constexpr int largest_small_power = 13;
constexpr std::array<std::uint32_t, largest_small_power + 1> small_powers_of_five = [] {
  std::array<std::uint32_t, largest_small_power + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// The magnitude is about 0.g1g2...g16 × 10^e.
struct SixteenDigits {
  std::uint64_t g;
  int e;
};

// The magnitude is about D × 10^(e - count), D of count digits without trailing zeros.
struct KeptDigits {
  std::uint64_t d;
  int count;
  int e;
};

void multiply_by_power_of_five(BigUnsigned& number, int power) {
  for (; power > 0; power -= largest_small_power) {
    number.multiply(small_powers_of_five[std::min(power, largest_small_power)]);
  }
}

// Dividing step by step drops the same remainder as dividing at once.
void divide_by_power_of_five(BigUnsigned& number, int power) {
  for (; power > 0; power -= largest_small_power) {
    number.divide(small_powers_of_five[std::min(power, largest_small_power)]);
  }
}

std::uint64_t power_of_five(int power) {
  std::uint64_t result = 1;
  for (; power > 0; --power) result *= 5;
  return result;
}

// m × 2^k × 10^p, to the nearest whole number with an exact half rounded up, computed exactly.
// p is chosen to bring the value near 16 digits, so the result fits in 64 bits.
std::uint64_t scale_and_round(std::uint32_t m, int k, int p) {
  BigUnsigned number(m);
  if (p >= 0) {
    multiply_by_power_of_five(number, p);
    const int shift = k + p;
    if (shift >= 0) {
      number.shift_left(shift);
      return number.bits_from(0);
    }
    // The halves place is the highest bit shifted out.
    return number.bits_from(-shift) + (number.bit(-shift - 1) ? 1 : 0);
  }
  // Only magnitudes near 10^16 and above get here; they are whole numbers with k + p above 0,
  // so the value is N / 5^-p with N whole, and rounds as floor((2N + 5^-p) / (2 × 5^-p)).
  number.shift_left(k + p + 1);
  number.add(power_of_five(-p));
  divide_by_power_of_five(number, -p);
  number.shift_right(1);
  return number.bits_from(0);
}

// The magnitude to 16 significant digits, G nearest to a × 10^(16 - e).
SixteenDigits sixteen_digits(float magnitude) {
  // The bits by copy rather than std::bit_cast, which the web build's library lacks.
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof magnitude);
  std::memcpy(&bits, &magnitude, sizeof bits);
  const auto stored_exponent = static_cast<int>(bits >> 23);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  // magnitude = m × 2^k; subnormals have no hidden bit and the exponent of the smallest normal.
  const std::uint32_t m = stored_exponent == 0 ? fraction : fraction | 0x800000;
  const int k = (stored_exponent == 0 ? 1 : stored_exponent) - 150;

  // A first guess of e, off by one at most next to a power of ten; the loop settles it. A G
  // that rounds up to 10^16 moves e up by one, which is the carry of the 16-digit rounding.
  int e = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude)))) + 1;
  for (;;) {
    const std::uint64_t g = scale_and_round(m, k, 16 - e);
    if (g >= ten_to_16) {
      ++e;
    } else if (g < ten_to_15) {
      --e;
    } else {
      return {g, e};
    }
  }
}

// Seven digits, rounded on the eighth alone, then without trailing zeros.
KeptDigits seven_digits(SixteenDigits sixteen) {
  std::uint64_t r = sixteen.g / 1'000'000'000;
  if (sixteen.g / 100'000'000 % 10 >= 5) ++r;
  int e = sixteen.e;
  if (r == 10'000'000) {
    r = 1'000'000;
    ++e;
  }
  int count = significant_digits;
  while (r % 10 == 0) {
    r /= 10;
    --count;
  }
  return {r, count, e};
}

// The fixed form: 15300, 30.58824, .0468.
Text fixed_body(const Text& digits, int scale) {
  const int count = static_cast<int>(digits.size());
  if (scale >= 0) return digits + Text(static_cast<std::size_t>(scale), '0');
  const int before_point = count + scale;
  if (before_point > 0) {
    return digits.substr(0, before_point) + '.' + digits.substr(before_point);
  }
  return '.' + Text(static_cast<std::size_t>(-before_point), '0') + digits;
}

// The exponent form: 1.234568E+07, 1E+30, 1.2E-07.
Text exponent_body(const Text& digits, int scale) {
  const int count = static_cast<int>(digits.size());
  Text body = digits.substr(0, 1);
  if (count > 1) body += '.' + digits.substr(1);
  const int power = scale + count - 1;
  const int magnitude = power < 0 ? -power : power;
  body += power < 0 ? "E-" : "E+";
  body += static_cast<char>('0' + magnitude / 10);
  body += static_cast<char>('0' + magnitude % 10);
  return body;
}

}  // namespace

Text format_single(float value) {
  Text text(1, value < 0 ? '-' : ' ');
  if (value == 0) return text + '0';

  const KeptDigits kept = seven_digits(sixteen_digits(std::fabs(value)));
  const Text digits = std::to_string(kept.d);
  const int scale = kept.e - kept.count;
  const bool fixed = scale >= -fixed_form_limit && scale + kept.count <= fixed_form_limit;
  return text + (fixed ? fixed_body(digits, scale) : exponent_body(digits, scale));
}
