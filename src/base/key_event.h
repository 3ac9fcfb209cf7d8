#pragma once
// What one key press gives the program: a character, an extended key's code, or the break.
#include <cstdint>

enum class KeyKind : std::uint8_t { character, extended, break_key };

struct KeyEvent {
  KeyKind kind;
  std::uint8_t code;  // character 1 to 255, or the extended code; 0 for the break key
  bool operator==(const KeyEvent&) const = default;

  static constexpr KeyEvent character(std::uint8_t c) { return {KeyKind::character, c}; }
  static constexpr KeyEvent extended(std::uint8_t c) { return {KeyKind::extended, c}; }
  static constexpr KeyEvent break_key() { return {KeyKind::break_key, 0}; }
};
