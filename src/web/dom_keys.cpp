/*
 * Ties the browser's key names to the program's keys. One constant table serves both as a span
 * and, turned into text at compile time, as a list of names and numbers for the script. A key
 * event then comes in as a number, a symbol and flag bits, which dom_key_description unpacks into
 * a KeyDescription. utf8_of stands apart from the table and encodes a single code point.
 */
#include "web/dom_keys.h"

#include <array>
#include <string>

namespace {

// The names text is sized and filled from these rows, so a new row needs no other change here. Two
// names may share a key, as Pause and Cancel do.
constexpr DomKeyCode codes[] = {
    {"F1", Key::f1},
    {"F2", Key::f2},
    {"F3", Key::f3},
    {"F4", Key::f4},
    {"F5", Key::f5},
    {"F6", Key::f6},
    {"F7", Key::f7},
    {"F8", Key::f8},
    {"F9", Key::f9},
    {"F10", Key::f10},
    {"F11", Key::f11},
    {"F12", Key::f12},
    {"ArrowUp", Key::up},
    {"ArrowDown", Key::down},
    {"ArrowLeft", Key::left},
    {"ArrowRight", Key::right},
    {"Home", Key::home},
    {"End", Key::end},
    {"PageUp", Key::page_up},
    {"PageDown", Key::page_down},
    {"Insert", Key::insert},
    {"Delete", Key::del},
    {"Numpad0", Key::keypad_0},
    {"Numpad1", Key::keypad_1},
    {"Numpad2", Key::keypad_2},
    {"Numpad3", Key::keypad_3},
    {"Numpad4", Key::keypad_4},
    {"Numpad5", Key::keypad_5},
    {"Numpad6", Key::keypad_6},
    {"Numpad7", Key::keypad_7},
    {"Numpad8", Key::keypad_8},
    {"Numpad9", Key::keypad_9},
    {"NumpadDecimal", Key::keypad_period},
    {"NumpadEnter", Key::keypad_enter},
    {"Enter", Key::enter},
    {"Tab", Key::tab},
    {"Backspace", Key::backspace},
    {"Escape", Key::escape},
    {"Pause", Key::pause},
    {"PrintScreen", Key::print_screen},
    {"KeyA", Key::a},
    {"KeyB", Key::b},
    {"KeyC", Key::c},
    {"KeyD", Key::d},
    {"KeyE", Key::e},
    {"KeyF", Key::f},
    {"KeyG", Key::g},
    {"KeyH", Key::h},
    {"KeyI", Key::i},
    {"KeyJ", Key::j},
    {"KeyK", Key::k},
    {"KeyL", Key::l},
    {"KeyM", Key::m},
    {"KeyN", Key::n},
    {"KeyO", Key::o},
    {"KeyP", Key::p},
    {"KeyQ", Key::q},
    {"KeyR", Key::r},
    {"KeyS", Key::s},
    {"KeyT", Key::t},
    {"KeyU", Key::u},
    {"KeyV", Key::v},
    {"KeyW", Key::w},
    {"KeyX", Key::x},
    {"KeyY", Key::y},
    {"KeyZ", Key::z},
    {"Digit1", Key::digit_1},
    {"Digit2", Key::digit_2},
    {"Digit3", Key::digit_3},
    {"Digit4", Key::digit_4},
    {"Digit5", Key::digit_5},
    {"Digit6", Key::digit_6},
    {"Digit7", Key::digit_7},
    {"Digit8", Key::digit_8},
    {"Digit9", Key::digit_9},
    {"Digit0", Key::digit_0},
    {"Minus", Key::minus},
    {"Equal", Key::equals},
    {"Backslash", Key::backslash},
    {"BracketRight", Key::right_bracket},
    {"AltLeft", Key::left_alt},
    // Ctrl+Pause comes as Cancel in some browsers.
    {"Cancel", Key::pause},
};

// Counting starts at 1 so that 0 has a digit too; 10 goes round once and gives 2.
constexpr std::size_t decimal_digits(int number) {
  std::size_t digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}

// Must count exactly what the names text writes for a row: code, space, digits, line feed. Too
// small a size would not compile, and too large a one would leave zero bytes at the end.
constexpr std::size_t names_size() {
  std::size_t size = 0;
  for (const DomKeyCode& known : codes)
    size += known.code.size() + 1 + decimal_digits(static_cast<int>(known.key)) + 1;
  return size;
}

constexpr std::array<char, names_size()> names = [] {
  std::array<char, names_size()> text{};
  std::size_t at = 0;
  for (const DomKeyCode& known : codes) {
    for (const char c : known.code) text[at++] = c;
    text[at++] = ' ';
    const int number = static_cast<int>(known.key);
    // The position moves past the number first, and the digits are filled in backwards, since the
    // remainder gives the lowest one first: for 59, '9' goes to at - 1 and '5' to at - 2.
    at += decimal_digits(number);
    for (int rest = number, digit = 1; digit <= static_cast<int>(decimal_digits(number));
         rest /= 10, ++digit)
      text[at - digit] = static_cast<char>('0' + rest % 10);
    text[at++] = '\n';
  }
  return text;
}();

// Changes A to Z only; an accented capital passes as it is.
char32_t lower_case(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

}  // namespace

std::span<const DomKeyCode> dom_key_codes() {
  return codes;
}

// No zero ends this text, so its size has to go with the pointer.
std::string_view dom_key_names() {
  return {names.data(), names.size()};
}

KeyDescription dom_key_description(int key, int symbol, int flags) {
  KeyDescription description;
  // A number outside 1 to left_alt leaves the key at its default. A key numbered above left_alt
  // would be ignored here, so the bound must move if one is added.
  if (key > 0 && key <= static_cast<int>(Key::left_alt)) description.key = static_cast<Key>(key);
  if (symbol > 0) description.symbol = lower_case(static_cast<char32_t>(symbol));
  // The values go in by position and must keep this order. Flags of 12, for example, set the left
  // Alt and any-Alt entries and no others.
  description.modifiers = {(flags & dom_flag::shift) != 0, (flags & dom_flag::ctrl) != 0,
                           (flags & dom_flag::left_alt) != 0, (flags & dom_flag::any_alt) != 0,
                           (flags & dom_flag::num_lock) != 0};
  description.repeat = (flags & dom_flag::repeat) != 0;
  return description;
}

// Every byte after the first carries six bits, lowest last: U+20AC becomes 0xE2 0x82 0xAC. Code
// point 0 gives a string of one zero byte, not an empty one.
std::string utf8_of(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}
