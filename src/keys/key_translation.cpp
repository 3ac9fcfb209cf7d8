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

// The cursor block and the numeric keypad in its cursor role, each key's event alone and with
// Ctrl; with Alt they give nothing. The keypad's 5 has no key in the cursor block and no event.
struct NavigationKey {
  Key cursor_block;
  Key keypad;
  std::optional<KeyEvent> alone;
  std::optional<KeyEvent> with_ctrl;
};

constexpr NavigationKey navigation_keys[] = {
    {Key::home, Key::keypad_7, key::home, key::ctrl_home},
    {Key::up, Key::keypad_8, key::up, nothing},
    {Key::page_up, Key::keypad_9, key::page_up, key::ctrl_page_up},
    {Key::left, Key::keypad_4, key::left, key::ctrl_left},
    {Key::other, Key::keypad_5, nothing, nothing},
    {Key::right, Key::keypad_6, key::right, key::ctrl_right},
    {Key::end, Key::keypad_1, key::end, key::ctrl_end},
    {Key::down, Key::keypad_2, key::down, nothing},
    {Key::page_down, Key::keypad_3, key::page_down, key::ctrl_page_down},
    {Key::insert, Key::keypad_0, key::ins, nothing},
    {Key::del, Key::keypad_period, key::del, nothing},
};

const NavigationKey* cursor_block_key(Key key) {
  if (key == Key::other) return nullptr;
  for (const NavigationKey& row : navigation_keys)
    if (row.cursor_block == key) return &row;
  return nullptr;
}

const NavigationKey* keypad_key(Key key) {
  for (const NavigationKey& row : navigation_keys)
    if (row.keypad == key) return &row;
  return nullptr;
}

std::optional<KeyEvent> navigation_key(const NavigationKey& row, Modifiers m) {
  if (m.alt) return nothing;
  return m.ctrl ? row.with_ctrl : row.alone;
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

struct KeyAndEvent {
  Key key;
  KeyEvent event;
};

// Ctrl with a key that is no letter.
constexpr KeyAndEvent ctrl_keys[] = {
    {Key::backslash, key::ctrl_backslash},
    {Key::right_bracket, key::ctrl_right_bracket},
    {Key::digit_6, key::ctrl_6},
    {Key::minus, key::ctrl_minus},
    {Key::digit_2, key::ctrl_2},
    {Key::backspace, key::ctrl_backspace},
    {Key::print_screen, key::ctrl_print_screen},
};

std::optional<KeyEvent> ctrl_combination(const KeyDescription& press) {
  if (const auto letter = letter_index(press)) return key::ctrl(static_cast<char>('A' + *letter));
  for (const KeyAndEvent& row : ctrl_keys)
    if (row.key == press.key) return row.event;
  return nothing;
}

std::optional<int> keypad_digit(Key key) {
  return offset_in(key, Key::keypad_0, Key::keypad_9);
}

std::optional<KeyEvent> keypad_character(Key key) {
  if (const auto digit = keypad_digit(key))
    return KeyEvent::character(static_cast<std::uint8_t>('0' + *digit));
  if (key == Key::keypad_period) return KeyEvent::character('.');
  return nothing;
}

std::optional<KeyEvent> key_event_of(const KeyDescription& press) {
  const Modifiers m = modifiers_of(press);
  if (press.key == Key::pause) return m.ctrl ? KeyEvent::break_key() : nothing;
  if (const auto f = offset_in(press.key, Key::f1, Key::f12)) return function_key(*f + 1, m);
  if (const NavigationKey* nav = cursor_block_key(press.key)) return navigation_key(*nav, m);
  if (const NavigationKey* nav = keypad_key(press.key)) {
    // With Num Lock on the keypad types digits (text input), and Shift turns it back.
    const bool cursor_role = !press.modifiers.num_lock != m.shift;
    if (cursor_role) return navigation_key(*nav, {false, m.ctrl, m.alt});
    // Shift with Num Lock off types them too, but the system's keymap gives no text for that
    // (a cursor key there): the character comes by key.
    return m.shift && !m.ctrl && !m.alt ? keypad_character(press.key) : nothing;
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
  // The logo key's combinations are the system's shortcuts: no key of the program's, nor text.
  if (key.modifiers.logo) {
    alt_code_typed_ = false;
    alt_code_ = 0;
    drop_text_ = true;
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
  // A press's text comes before its release: text after it is typed on its own (a touch
  // keyboard's typing after its Backspace, which the web page hands over as a key press).
  drop_text_ = false;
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
