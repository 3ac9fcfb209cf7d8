#pragma once
// The PC keyboard's key events by name: the control characters that keys type, and the
// extended codes of the keys that type nothing. The key table gives them, line entry and the
// pause act on them.
#include <cstdint>

#include "base/key_event.h"

namespace key {

// Ctrl with a letter types the letter's place in the alphabet: Ctrl+A 1 to Ctrl+Z 26.
constexpr std::uint8_t ctrl_code(char letter) {
  return static_cast<std::uint8_t>(letter - 'A' + 1);
}
constexpr KeyEvent ctrl(char letter) {
  return KeyEvent::character(ctrl_code(letter));
}

// Characters of keys and combinations.
inline constexpr KeyEvent backspace = KeyEvent::character(8);
inline constexpr KeyEvent tab = KeyEvent::character(9);
inline constexpr KeyEvent enter = KeyEvent::character(13);
inline constexpr KeyEvent escape = KeyEvent::character(27);
inline constexpr KeyEvent ctrl_backslash = KeyEvent::character(28);
inline constexpr KeyEvent ctrl_right_bracket = KeyEvent::character(29);
inline constexpr KeyEvent ctrl_6 = KeyEvent::character(30);
inline constexpr KeyEvent ctrl_minus = KeyEvent::character(31);
inline constexpr KeyEvent ctrl_backspace = KeyEvent::character(127);
// The first character that is no control code.
inline constexpr std::uint8_t first_printable = ' ';

// Extended codes of single keys.
inline constexpr KeyEvent ctrl_2 = KeyEvent::extended(3);
inline constexpr KeyEvent shift_tab = KeyEvent::extended(15);
inline constexpr KeyEvent home = KeyEvent::extended(71);
inline constexpr KeyEvent up = KeyEvent::extended(72);
inline constexpr KeyEvent page_up = KeyEvent::extended(73);
inline constexpr KeyEvent left = KeyEvent::extended(75);
inline constexpr KeyEvent right = KeyEvent::extended(77);
inline constexpr KeyEvent end = KeyEvent::extended(79);
inline constexpr KeyEvent down = KeyEvent::extended(80);
inline constexpr KeyEvent page_down = KeyEvent::extended(81);
inline constexpr KeyEvent ins = KeyEvent::extended(82);
inline constexpr KeyEvent del = KeyEvent::extended(83);
inline constexpr KeyEvent ctrl_print_screen = KeyEvent::extended(114);
inline constexpr KeyEvent ctrl_left = KeyEvent::extended(115);
inline constexpr KeyEvent ctrl_right = KeyEvent::extended(116);
inline constexpr KeyEvent ctrl_end = KeyEvent::extended(117);
inline constexpr KeyEvent ctrl_page_down = KeyEvent::extended(118);
inline constexpr KeyEvent ctrl_home = KeyEvent::extended(119);
inline constexpr KeyEvent ctrl_page_up = KeyEvent::extended(132);

// Extended codes of runs of keys, each key one code on from the one before. F1 to F10 alone,
// with Shift, with Ctrl and with Alt; F11 and F12 likewise, their four pairs in a row.
inline constexpr std::uint8_t f1_code = 59;
inline constexpr std::uint8_t shift_f1_code = 84;
inline constexpr std::uint8_t ctrl_f1_code = 94;
inline constexpr std::uint8_t alt_f1_code = 104;
inline constexpr std::uint8_t f11_code = 133;
inline constexpr std::uint8_t shift_f11_code = 135;
inline constexpr std::uint8_t ctrl_f11_code = 137;
inline constexpr std::uint8_t alt_f11_code = 139;
// Alt+1 to Alt+9, Alt+0, Alt+minus and Alt+equals: the top row from its left.
inline constexpr std::uint8_t alt_1_code = 120;
// Alt+A to Alt+Z: the letter keys' scan codes.
inline constexpr std::uint8_t alt_letter_codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

inline constexpr KeyEvent f1 = KeyEvent::extended(f1_code);
inline constexpr KeyEvent f10 = KeyEvent::extended(f1_code + 9u);
inline constexpr KeyEvent f11 = KeyEvent::extended(f11_code);
inline constexpr KeyEvent f12 = KeyEvent::extended(f11_code + 1u);

constexpr KeyEvent alt(char letter) {
  return KeyEvent::extended(alt_letter_codes[letter - 'A']);
}

}  // namespace key
