#pragma once
// The browser's key events in the shared key table. The page's script names each key by its
// KeyboardEvent.code, which the table below turns into a key; it hands over that key, what the
// layout prints on it, and the modifiers as flags.
#include <span>
#include <string>
#include <string_view>

#include "keys/key_description.h"

struct DomKeyCode {
  std::string_view code;  // KeyboardEvent.code, or .key where a touch keyboard gives no code
  Key key;
};

// Every browser key name the key table has a use for.
std::span<const DomKeyCode> dom_key_codes();
// The same names with their keys' numbers, "code number" and a line feed each: one text, made
// when the program is compiled, which the page's script takes in one call at start-up.
std::string_view dom_key_names();

namespace dom_flag {
inline constexpr int shift = 1;
inline constexpr int ctrl = 2;
inline constexpr int left_alt = 4;
inline constexpr int any_alt = 8;
inline constexpr int num_lock = 16;
inline constexpr int repeat = 32;
}  // namespace dom_flag

// A key by its number in the key enumeration, the code point the layout prints on it (0 for
// none; letters in any case), and dom_flag bits.
KeyDescription dom_key_description(int key, int symbol, int flags);

// The UTF-8 form of one typed character (empty for a code point beyond Unicode).
std::string utf8_of(char32_t code_point);
