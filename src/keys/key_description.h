#pragma once
// A key press as any front end can describe it, whatever its toolkit: which key it is by its
// place on the keyboard, what the layout prints on it, and the modifiers held. The window
// describes SDL's keys this way, the web page the browser's.
#include <cstdint>

// Runs of keys that belong together (F1 to F12, the keypad digits, the letters, the top row's
// digits) stand in order: the key table counts within them.
// clang-format off
enum class Key : std::uint8_t {
  other,  // a key the program has no use for by itself (Shift, Ctrl, Caps Lock, F13...)
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  up, down, left, right, home, end, page_up, page_down, insert, del,
  keypad_0, keypad_1, keypad_2, keypad_3, keypad_4,
  keypad_5, keypad_6, keypad_7, keypad_8, keypad_9,
  keypad_period, keypad_enter,
  enter, tab, backspace, escape, pause, print_screen,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9, digit_0,
  minus, equals, backslash, right_bracket,
  left_alt,
};
// clang-format on

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool left_alt = false;  // the right Alt is AltGr on most layouts: it types characters
  bool any_alt = false;   // either Alt
  bool num_lock = false;
  bool logo = false;  // the logo key: Super, Windows or Command
};

struct KeyDescription {
  Key key = Key::other;
  // What the layout prints on the key, letters in lower case; 0 for a key that prints nothing.
  char32_t symbol = 0;
  KeyModifiers modifiers{};
  bool repeat = false;  // held down: the press repeats
};
