/*
 * Turns SDL key presses, releases and text input into the character and extended key events of the
 * program. A press that stands for a key of its own is answered at once from the code tables; a
 * printable key gives nothing on the press and is answered by the text input that follows. Three
 * members link the events: drop_text_ suppresses text belonging to a press already dealt with,
 * while alt_code_ and alt_code_typed_ gather a number typed on the keypad under the left Alt until
 * that Alt is released. Events must therefore be handed over in SDL's order.
 */
#include "desktop/key_translation.h"

#include <optional>

#include "desktop/cp437.h"

namespace {

struct Modifiers {
  bool shift, ctrl, alt;
};

// The right Alt is AltGr on most layouts: it types characters and makes no Alt combination.
Modifiers modifiers_of(const SDL_Keysym& key) {
  return {(key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_LALT) != 0};
}

// The answer for a press without a key event; key_down then leaves any text that follows to
// text_input, unless Ctrl or the left Alt is held.
constexpr std::optional<KeyEvent> nothing = std::nullopt;

std::optional<KeyEvent> extended(int code) {
  return KeyEvent::extended(static_cast<std::uint8_t>(code));
}
std::optional<KeyEvent> character(int code) {
  return KeyEvent::character(static_cast<std::uint8_t>(code));
}

// Alt takes precedence over Ctrl, and Ctrl over Shift. F11 and F12 have a range of their own:
// Shift+F3 gives 84 + 3 - 1 = 86, Ctrl+F12 gives 137 + 12 - 11 = 138.
std::optional<KeyEvent> function_key(int number, Modifiers m) {
  if (number <= 10) {
    const int base = m.alt ? 104 : m.ctrl ? 94 : m.shift ? 84 : 59;
    return extended(base + number - 1);
  }
  const int base = m.alt ? 139 : m.ctrl ? 137 : m.shift ? 135 : 133;
  return extended(base + number - 11);
}

// The cursor block and the numeric keypad in its cursor role: Home, Up, PgUp, Left, (5),
// Right, End, Down, PgDn, Ins, Del.
enum class Navigation { home, up, page_up, left, centre, right, end, down, page_down, ins, del };

std::optional<Navigation> cursor_block_key(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_HOME:
      return Navigation::home;
    case SDL_SCANCODE_UP:
      return Navigation::up;
    case SDL_SCANCODE_PAGEUP:
      return Navigation::page_up;
    case SDL_SCANCODE_LEFT:
      return Navigation::left;
    case SDL_SCANCODE_RIGHT:
      return Navigation::right;
    case SDL_SCANCODE_END:
      return Navigation::end;
    case SDL_SCANCODE_DOWN:
      return Navigation::down;
    case SDL_SCANCODE_PAGEDOWN:
      return Navigation::page_down;
    case SDL_SCANCODE_INSERT:
      return Navigation::ins;
    case SDL_SCANCODE_DELETE:
      return Navigation::del;
    default:
      return std::nullopt;
  }
}

std::optional<Navigation> keypad_key(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_7:
      return Navigation::home;
    case SDL_SCANCODE_KP_8:
      return Navigation::up;
    case SDL_SCANCODE_KP_9:
      return Navigation::page_up;
    case SDL_SCANCODE_KP_4:
      return Navigation::left;
    case SDL_SCANCODE_KP_5:
      return Navigation::centre;
    case SDL_SCANCODE_KP_6:
      return Navigation::right;
    case SDL_SCANCODE_KP_1:
      return Navigation::end;
    case SDL_SCANCODE_KP_2:
      return Navigation::down;
    case SDL_SCANCODE_KP_3:
      return Navigation::page_down;
    case SDL_SCANCODE_KP_0:
      return Navigation::ins;
    case SDL_SCANCODE_KP_PERIOD:
      return Navigation::del;
    default:
      return std::nullopt;
  }
}

std::optional<KeyEvent> navigation_key(Navigation key, Modifiers m) {
  // Digits typed on the keypad under Alt alone do not get this far, since key_down collects them
  // first.
  if (m.alt) return nothing;
  if (m.ctrl) {
    switch (key) {
      case Navigation::left:
        return extended(115);
      case Navigation::right:
        return extended(116);
      case Navigation::end:
        return extended(117);
      case Navigation::page_down:
        return extended(118);
      case Navigation::home:
        return extended(119);
      case Navigation::page_up:
        return extended(132);
      // Up, Down, Ins, Del and the centre key have no code together with Ctrl.
      default:
        return nothing;
    }
  }
  switch (key) {
    case Navigation::home:
      return extended(71);
    case Navigation::up:
      return extended(72);
    case Navigation::page_up:
      return extended(73);
    case Navigation::left:
      return extended(75);
    case Navigation::right:
      return extended(77);
    case Navigation::end:
      return extended(79);
    case Navigation::down:
      return extended(80);
    case Navigation::page_down:
      return extended(81);
    case Navigation::ins:
      return extended(82);
    case Navigation::del:
      return extended(83);
    case Navigation::centre:
      return nothing;
  }
  return nothing;
}

// The scan codes of the letter keys, A to Z, which Alt+letter delivers.
constexpr std::uint8_t letter_scan_codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Alt+1 to Alt+9, Alt+0, Alt+minus, Alt+equals: 120 to 131, by position on the top row.
std::optional<int> top_row_position(SDL_Scancode scancode) {
  // SDL places the 0 key after 9, so 1 has position 0 and 0 has position 9, which makes Alt+0 120
  // + 9 = 129.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return scancode - SDL_SCANCODE_1;
  if (scancode == SDL_SCANCODE_MINUS) return 10;
  if (scancode == SDL_SCANCODE_EQUALS) return 11;
  return std::nullopt;
}

// The letter as the layout names it; on a layout without Latin letters, the key's position.
std::optional<int> letter_index(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<int>(key.sym - SDLK_a);
  // The symbol must lie outside ASCII: a key in a letter position that the layout gives a
  // punctuation sign is not taken for a letter.
  if (key.sym >= 0x80 && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return key.scancode - SDL_SCANCODE_A;
  return std::nullopt;
}

// Letters go by the scan code table, so Alt+A gives its first entry, 30; the top row is tried only
// when the key is no letter.
std::optional<KeyEvent> alt_combination(const SDL_Keysym& key) {
  if (const auto letter = letter_index(key)) return extended(letter_scan_codes[*letter]);
  if (const auto position = top_row_position(key.scancode)) return extended(120 + *position);
  return nothing;
}

std::optional<KeyEvent> ctrl_combination(const SDL_Keysym& key) {
  // Letters become 1 to 26: C has index 2, so Ctrl+C is character 3 here and not the break key.
  if (const auto letter = letter_index(key)) return character(1 + *letter);
  switch (key.scancode) {
    case SDL_SCANCODE_BACKSLASH:
      return character(28);
    case SDL_SCANCODE_RIGHTBRACKET:
      return character(29);
    case SDL_SCANCODE_6:
      return character(30);
    case SDL_SCANCODE_MINUS:
      return character(31);
    case SDL_SCANCODE_2:
      return extended(3);
    case SDL_SCANCODE_BACKSPACE:
      return character(127);
    case SDL_SCANCODE_PRINTSCREEN:
      return extended(114);
    default:
      return nothing;
  }
}

// The order of the tests matters. Pause, function keys and navigation keys handle modifiers
// themselves and must come before the general Alt and Ctrl combinations, and Alt comes before
// Ctrl, so a letter pressed with both counts as an Alt combination.
std::optional<KeyEvent> key_event_of(const SDL_Keysym& key) {
  const Modifiers m = modifiers_of(key);
  // Pause alone gives nothing; only with Ctrl is it the break key.
  if (key.scancode == SDL_SCANCODE_PAUSE) return m.ctrl ? KeyEvent::break_key() : nothing;
  if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F12)
    return function_key(key.scancode - SDL_SCANCODE_F1 + 1, m);
  if (const auto nav = cursor_block_key(key.scancode)) return navigation_key(*nav, m);
  if (const auto nav = keypad_key(key.scancode)) {
    // With Num Lock on the keypad types digits (text input), and Shift turns it back.
    const bool cursor_role = ((key.mod & KMOD_NUM) == 0) != m.shift;
    // Shift has been used up in choosing the role, so it is passed on as false. In the digit role
    // nothing is returned and the text input brings the digit.
    return cursor_role ? navigation_key(*nav, {false, m.ctrl, m.alt}) : nothing;
  }
  if (m.alt) return alt_combination(key);
  if (m.ctrl) return ctrl_combination(key);
  switch (key.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return character(13);
    case SDL_SCANCODE_BACKSPACE:
      return character(8);
    case SDL_SCANCODE_TAB:
      return m.shift ? extended(15) : character(9);
    case SDL_SCANCODE_ESCAPE:
      return character(27);
    default:
      return nothing;
  }
}

std::optional<int> keypad_digit(SDL_Scancode scancode) {
  // SDL numbers keypad 0 after keypad 9, so it cannot be part of the range below.
  if (scancode == SDL_SCANCODE_KP_0) return 0;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return scancode - SDL_SCANCODE_KP_1 + 1;
  return std::nullopt;
}

}  // namespace

std::vector<KeyEvent> KeyTranslator::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return key_down(event.key);
    case SDL_KEYUP:
      return key_up(event.key.keysym);
    case SDL_TEXTINPUT:
      return text_input(event.text.text);
    default:
      return {};
  }
}

std::vector<KeyEvent> KeyTranslator::key_down(const SDL_KeyboardEvent& press) {
  const SDL_Keysym& key = press.keysym;
  const Modifiers m = modifiers_of(key);
  // Set afresh on each press, so a flag left over from a key that produced no text cannot swallow
  // the text of the next one. AltGr does not count as Alt here, and what it types is kept.
  drop_text_ = m.ctrl || m.alt;
  if (key.scancode == SDL_SCANCODE_LALT) {
    if (press.repeat != 0) return {};  // a held Alt keeps the code being typed
    alt_code_typed_ = false;
    alt_code_ = 0;
    return {};
  }
  // Tested before key_event_of, which would treat these keys as navigation keys; Num Lock plays no
  // part.
  if (m.alt && !m.ctrl) {
    if (const auto digit = keypad_digit(key.scancode)) {
      alt_code_typed_ = true;
      // The code is kept modulo 256: typing 3, 0, 0 gives 3, then 30, then 300 - 256 = 44.
      alt_code_ = static_cast<std::uint8_t>(alt_code_ * 10 + *digit);
      return {};
    }
  }
  // Another key pressed in between abandons the number typed so far.
  alt_code_typed_ = false;
  alt_code_ = 0;
  const auto event = key_event_of(key);
  if (!event) return {};
  // The press has been answered, so text that SDL may send for the same key must not add a second
  // event.
  drop_text_ = true;
  return {*event};
}

std::vector<KeyEvent> KeyTranslator::key_up(const SDL_Keysym& key) {
  if (key.scancode != SDL_SCANCODE_LALT || !alt_code_typed_) return {};
  // Copied before the reset, so the next Alt starts from a clear state whatever is returned.
  const std::uint8_t code = alt_code_;
  alt_code_typed_ = false;
  alt_code_ = 0;
  // A code of 0 gives no key, whether typed as 0 or reached by wrapping, as with 256.
  if (code == 0) return {};
  return {KeyEvent::character(code)};
}

std::vector<KeyEvent> KeyTranslator::text_input(const char* text) {
  const bool drop = drop_text_;
  // The flag covers one text input only and is cleared whether or not that text is dropped.
  drop_text_ = false;
  if (drop) return {};
  std::vector<KeyEvent> events;
  // One text may hold several characters; those without a code in code page 437 are left out, the
  // rest keep their order.
  for (const char32_t c : decode_utf8(text))
    if (const auto code = cp437_code(c)) events.push_back(KeyEvent::character(*code));
  return events;
}

bool is_full_screen_toggle(const SDL_Event& event) {
  // Repeats are ignored, so holding the keys down switches once and not back and forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
  const SDL_Scancode scancode = event.key.keysym.scancode;
  // KMOD_ALT accepts either Alt key, unlike modifiers_of, which counts the left one only.
  return (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) &&
         (event.key.keysym.mod & KMOD_ALT) != 0;
}
