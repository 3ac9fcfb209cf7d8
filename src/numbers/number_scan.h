#pragma once
// Where a number in entered text begins and ends, its digits, and what a type suffix behind it
// may demand. The arithmetic of the value is left to the caller.
#include <cstdint>
#include <string_view>

struct ScannedNumber {
  std::uint64_t digits = 0;   // the magnitude is digits × 10^power; 0 without a significant digit
  int power = 0;              // for a decimal number digits has 18 places, padded with zeros
  bool negative = false;      // only with a nonzero digits
  bool fits_16_bits = false;  // a whole number within -32768 to 32767
  bool fits_32_bits = false;  // a whole number within -2147483648 to 2147483647
  char suffix = '\0';         // the character right behind the number; '\0' at the end of the text
};

ScannedNumber scan_number(std::string_view text);
