#include "keys/key_translation.h"

#include <optional>

#include "base/key_codes.h"
#include "keys/cp437.h"

namespace {

struct Modifiers {
  bool shift, ctrl, alt;
};

// The right Alt is AltGr on most layouts: it types characters and makes no Alt combination.
Modifiers modifiers_of(const KeyDescription& key) {
  return {key.modifiers.shift, key.modifiers.ctrl, key.modifiers.left_alt};
}

// The offset of a key inside a run of consecutive keys of the enumeration, if it lies there.
std::optional<int> offset_in(Key key, Key first, Key last) {
  if (key < first || key > last) return std::nullopt;
  return static_cast<int>(key) - static_cast<int>(first);
}

constexpr std::optional<KeyEvent> nothing = std::nullopt;

std::optional<KeyEvent> extended(int code) {
  return KeyEvent::extended(static_cast<std::uint8_t>(code));
}

std::optional<KeyEvent> function_key(int number, Modifiers m) {
  if (number <= 10) {
    const int first = m.alt     ? key::alt_f1_code
                      : m.ctrl  ? key::ctrl_f1_code
                      : m.shift ? key::shift_f1_code
                                : key::f1_code;
    return extended(first + number - 1);
  }
  const int first = m.alt     ? key::alt_f11_code
                    : m.ctrl  ? key::ctrl_f11_code
                    : m.shift ? key::shift_f11_code
                              : key::f11_code;
  return extended(first + number - 11);
}

// The cursor block and the numeric keypad in its cursor role: Home, Up, PgUp, Left, (5),
// Right, End, Down, PgDn, Ins, Del.
enum class Navigation { home, up, page_up, left, centre, right, end, down, page_down, ins, del };

std::optional<Navigation> cursor_block_key(Key key) {
  switch (key) {
    case Key::home:
      return Navigation::home;
    case Key::up:
      return Navigation::up;
    case Key::page_up:
      return Navigation::page_up;
    case Key::left:
      return Navigation::left;
    case Key::right:
      return Navigation::right;
    case Key::end:
      return Navigation::end;
    case Key::down:
      return Navigation::down;
    case Key::page_down:
      return Navigation::page_down;
    case Key::insert:
      return Navigation::ins;
    case Key::del:
      return Navigation::del;
    default:
      return std::nullopt;
  }
}

std::optional<Navigation> keypad_key(Key key) {
  switch (key) {
    case Key::keypad_7:
      return Navigation::home;
    case Key::keypad_8:
      return Navigation::up;
    case Key::keypad_9:
      return Navigation::page_up;
    case Key::keypad_4:
      return Navigation::left;
    case Key::keypad_5:
      return Navigation::centre;
    case Key::keypad_6:
      return Navigation::right;
    case Key::keypad_1:
      return Navigation::end;
    case Key::keypad_2:
      return Navigation::down;
    case Key::keypad_3:
      return Navigation::page_down;
    case Key::keypad_0:
      return Navigation::ins;
    case Key::keypad_period:
      return Navigation::del;
    default:
      return std::nullopt;
  }
}

std::optional<KeyEvent> navigation_key(Navigation place, Modifiers m) {
  if (m.alt) return nothing;
  if (m.ctrl) {
    switch (place) {
      case Navigation::left:
        return key::ctrl_left;
      case Navigation::right:
        return key::ctrl_right;
      case Navigation::end:
        return key::ctrl_end;
      case Navigation::page_down:
        return key::ctrl_page_down;
      case Navigation::home:
        return key::ctrl_home;
      case Navigation::page_up:
        return key::ctrl_page_up;
      default:
        return nothing;
    }
  }
  switch (place) {
    case Navigation::home:
      return key::home;
    case Navigation::up:
      return key::up;
    case Navigation::page_up:
      return key::page_up;
    case Navigation::left:
      return key::left;
    case Navigation::right:
      return key::right;
    case Navigation::end:
      return key::end;
    case Navigation::down:
      return key::down;
    case Navigation::page_down:
      return key::page_down;
    case Navigation::ins:
      return key::ins;
    case Navigation::del:
      return key::del;
    case Navigation::centre:
      return nothing;
  }
  return nothing;
}

// Alt+1 to Alt+9, Alt+0, Alt+minus, Alt+equals, by position on the top row.
std::optional<int> top_row_position(Key key) {
  if (const auto digit = offset_in(key, Key::digit_1, Key::digit_0)) return digit;
  if (key == Key::minus) return 10;
  if (key == Key::equals) return 11;
  return std::nullopt;
}

// The letter as the layout names it; on a layout without Latin letters, the key's position.
std::optional<int> letter_index(const KeyDescription& key) {
  if (key.symbol >= U'a' && key.symbol <= U'z') return static_cast<int>(key.symbol - U'a');
  if (key.symbol >= 0x80) return offset_in(key.key, Key::a, Key::z);
  return std::nullopt;
}

std::optional<KeyEvent> alt_combination(const KeyDescription& press) {
  if (const auto letter = letter_index(press)) return extended(key::alt_letter_codes[*letter]);
  if (const auto position = top_row_position(press.key))
    return extended(key::alt_1_code + *position);
  return nothing;
}

std::optional<KeyEvent> ctrl_combination(const KeyDescription& press) {
  if (const auto letter = letter_index(press)) return key::ctrl(static_cast<char>('A' + *letter));
  switch (press.key) {
    case Key::backslash:
      return key::ctrl_backslash;
    case Key::right_bracket:
      return key::ctrl_right_bracket;
    case Key::digit_6:
      return key::ctrl_6;
    case Key::minus:
      return key::ctrl_minus;
    case Key::digit_2:
      return key::ctrl_2;
    case Key::backspace:
      return key::ctrl_backspace;
    case Key::print_screen:
      return key::ctrl_print_screen;
    default:
      return nothing;
  }
}

std::optional<KeyEvent> key_event_of(const KeyDescription& press) {
  const Modifiers m = modifiers_of(press);
  if (press.key == Key::pause) return m.ctrl ? KeyEvent::break_key() : nothing;
  if (const auto f = offset_in(press.key, Key::f1, Key::f12)) return function_key(*f + 1, m);
  if (const auto nav = cursor_block_key(press.key)) return navigation_key(*nav, m);
  if (const auto nav = keypad_key(press.key)) {
    // With Num Lock on the keypad types digits (text input), and Shift turns it back.
    const bool cursor_role = !press.modifiers.num_lock != m.shift;
    return cursor_role ? navigation_key(*nav, {false, m.ctrl, m.alt}) : nothing;
  }
  if (m.alt) return alt_combination(press);
  if (m.ctrl) return ctrl_combination(press);
  switch (press.key) {
    case Key::enter:
    case Key::keypad_enter:
      return key::enter;
    case Key::backspace:
      return key::backspace;
    case Key::tab:
      return m.shift ? key::shift_tab : key::tab;
    case Key::escape:
      return key::escape;
    default:
      return nothing;
  }
}

std::optional<int> keypad_digit(Key key) {
  return offset_in(key, Key::keypad_0, Key::keypad_9);
}

}  // namespace

std::vector<KeyEvent> KeyTranslator::key_down(const KeyDescription& key) {
  const Modifiers m = modifiers_of(key);
  drop_text_ = m.ctrl || m.alt;
  if (key.key == Key::left_alt) {
    if (key.repeat) return {};  // a held Alt keeps the code being typed
    alt_code_typed_ = false;
    alt_code_ = 0;
    return {};
  }
  if (m.alt && !m.ctrl) {
    if (const auto digit = keypad_digit(key.key)) {
      alt_code_typed_ = true;
      alt_code_ = static_cast<std::uint8_t>(alt_code_ * 10 + *digit);
      return {};
    }
  }
  alt_code_typed_ = false;
  alt_code_ = 0;
  const auto event = key_event_of(key);
  if (!event) return {};
  drop_text_ = true;
  return {*event};
}

std::vector<KeyEvent> KeyTranslator::key_up(const KeyDescription& key) {
  if (key.key != Key::left_alt || !alt_code_typed_) return {};
  const std::uint8_t code = alt_code_;
  alt_code_typed_ = false;
  alt_code_ = 0;
  if (code == 0) return {};
  return {KeyEvent::character(code)};
}

std::vector<KeyEvent> KeyTranslator::text_input(std::string_view text) {
  const bool drop = drop_text_;
  drop_text_ = false;
  if (drop) return {};
  std::vector<KeyEvent> events;
  for (const char32_t c : decode_utf8(text))
    if (const auto code = cp437_code(c)) events.push_back(KeyEvent::character(*code));
  return events;
}

bool is_full_screen_toggle(const KeyDescription& press) {
  return !press.repeat && (press.key == Key::enter || press.key == Key::keypad_enter) &&
         press.modifiers.any_alt;
}
