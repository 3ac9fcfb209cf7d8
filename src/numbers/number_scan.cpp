#include "numbers/number_scan.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t examined_characters = 255;
constexpr int kept_digits = 18;
constexpr int exponent_ceiling = 32767;

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a digit of the base, or -1 for a character that is none.
int digit_value(char c, unsigned base) {
  if (is_digit(c)) return static_cast<unsigned>(c - '0') < base ? c - '0' : -1;
  if (base != 16) return -1;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::uint64_t power_of_ten(int power) {
  std::uint64_t result = 1;
  for (; power > 0; --power) result *= 10;
  return result;
}

// A position in the examined characters of a number; the text ends after them, and its end
// reads as '\0', which continues no number and makes no demand as a suffix.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text.substr(0, examined_characters)) {}
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void advance() { ++at_; }
  void skip_blanks() {
    while (is_blank(peek())) advance();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// text starts behind the "&". No blank is skipped in a radix number.
ScannedNumber scan_radix(std::string_view text) {
  unsigned base = 8;
  if (!text.empty() && (text[0] == 'H' || text[0] == 'h')) {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && (text[0] == 'O' || text[0] == 'o')) {
    text.remove_prefix(1);
  }
  Cursor at(text);
  const bool minus = at.peek() == '-';
  if (minus || at.peek() == '+') at.advance();

  // Digits beyond 32 bits push the high ones out of the accumulator; such a number is not whole.
  std::uint32_t gathered = 0;
  bool any_digit = false;
  bool beyond_32_bits = false;
  for (int digit = 0; (digit = digit_value(at.peek(), base)) >= 0; at.advance()) {
    const std::uint64_t wide = std::uint64_t{gathered} * base + static_cast<unsigned>(digit);
    beyond_32_bits = beyond_32_bits || wide > 0xFFFFFFFFu;
    gathered = static_cast<std::uint32_t>(wide);
    any_digit = true;
  }

  ScannedNumber number;
  number.suffix = at.peek();
  const std::uint32_t accumulator = minus ? 0u - gathered : gathered;
  const bool sixteen_bit_reading = !minus && accumulator <= 0xFFFF && number.suffix != '&';
  const std::int64_t value = sixteen_bit_reading
                                 ? std::int64_t{static_cast<std::int16_t>(accumulator)}
                                 : std::int64_t{static_cast<std::int32_t>(accumulator)};
  const bool whole = any_digit && !beyond_32_bits;
  number.fits_32_bits = whole && (minus ? value <= 0 : gathered < 0x80000000u);
  number.fits_16_bits = number.fits_32_bits && value >= -32768 && value <= 32767;
  number.negative = value < 0;
  number.digits = static_cast<std::uint64_t>(value < 0 ? -value : value);
  return number;
}

// Every blank is skipped, wherever it stands.
ScannedNumber scan_decimal(std::string_view text) {
  Cursor at(text);
  at.skip_blanks();
  const bool minus = at.peek() == '-';
  if (minus || at.peek() == '+') at.advance();

  // kept × 10^scale is the mantissa: dropped digits before the point still count as places.
  std::uint64_t kept = 0;
  int kept_count = 0;
  int scale = 0;
  bool any_digit = false;
  bool point = false;
  for (;; at.advance()) {
    at.skip_blanks();
    const char c = at.peek();
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!is_digit(c)) break;
    any_digit = true;
    const int digit = c - '0';
    if (kept_count == 0 && digit == 0) {
      if (point) --scale;
    } else if (kept_count < kept_digits) {
      kept = kept * 10 + static_cast<unsigned>(digit);
      ++kept_count;
      if (point) --scale;
    } else if (!point) {
      ++scale;
    }
  }

  bool letter = false;
  int exponent = 0;
  const char c = at.peek();
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    letter = true;
    at.advance();
    at.skip_blanks();
    const bool exponent_minus = at.peek() == '-';
    if (exponent_minus || at.peek() == '+') at.advance();
    for (at.skip_blanks(); is_digit(at.peek()); at.advance(), at.skip_blanks()) {
      exponent = std::min(exponent * 10 + (at.peek() - '0'), exponent_ceiling);
    }
    if (exponent_minus) exponent = -exponent;
  }

  ScannedNumber number;
  number.suffix = at.peek();
  if (kept_count > 0) {
    number.digits = kept * power_of_ten(kept_digits - kept_count);
    number.power = scale + exponent - (kept_digits - kept_count);
    number.negative = minus;
  }
  // A whole number with dropped digits has 18 kept digits and lies beyond 32 bits anyway.
  const bool whole = any_digit && !point && !letter;
  number.fits_16_bits = whole && kept <= (minus ? 32768u : 32767u);
  number.fits_32_bits = whole && kept <= (minus ? 2147483648u : 2147483647u);
  return number;
}

}  // namespace

ScannedNumber scan_number(std::string_view text) {
  // Leading blanks are space, tab and line feed; the number begins behind them.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n"), text.size()));
  if (!text.empty() && text[0] == '&') return scan_radix(text.substr(1));
  return scan_decimal(text);
}
