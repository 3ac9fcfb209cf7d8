#include "desktop/input/sdl_key_translation.h"

#include <optional>

namespace {

std::optional<Key> key_at(SDL_Scancode scancode) {
  const auto in = [scancode](SDL_Scancode first, SDL_Scancode last, Key first_key) {
    return scancode >= first && scancode <= last
               ? std::optional<Key>(
                     static_cast<Key>(static_cast<int>(first_key) + scancode - first))
               : std::nullopt;
  };
  if (const auto key = in(SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::f1)) return key;
  if (const auto key = in(SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::a)) return key;
  if (const auto key = in(SDL_SCANCODE_1, SDL_SCANCODE_0, Key::digit_1)) return key;
  if (const auto key = in(SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::keypad_1)) return key;
  switch (scancode) {
    case SDL_SCANCODE_UP:
      return Key::up;
    case SDL_SCANCODE_DOWN:
      return Key::down;
    case SDL_SCANCODE_LEFT:
      return Key::left;
    case SDL_SCANCODE_RIGHT:
      return Key::right;
    case SDL_SCANCODE_HOME:
      return Key::home;
    case SDL_SCANCODE_END:
      return Key::end;
    case SDL_SCANCODE_PAGEUP:
      return Key::page_up;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::page_down;
    case SDL_SCANCODE_INSERT:
      return Key::insert;
    case SDL_SCANCODE_DELETE:
      return Key::del;
    case SDL_SCANCODE_KP_0:
      return Key::keypad_0;
    case SDL_SCANCODE_KP_PERIOD:
      return Key::keypad_period;
    case SDL_SCANCODE_KP_ENTER:
      return Key::keypad_enter;
    case SDL_SCANCODE_RETURN:
      return Key::enter;
    case SDL_SCANCODE_TAB:
      return Key::tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::backspace;
    case SDL_SCANCODE_ESCAPE:
      return Key::escape;
    case SDL_SCANCODE_PAUSE:
      return Key::pause;
    case SDL_SCANCODE_PRINTSCREEN:
      return Key::print_screen;
    case SDL_SCANCODE_MINUS:
      return Key::minus;
    case SDL_SCANCODE_EQUALS:
      return Key::equals;
    case SDL_SCANCODE_BACKSLASH:
      return Key::backslash;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Key::right_bracket;
    case SDL_SCANCODE_LALT:
      return Key::left_alt;
    default:
      return std::nullopt;
  }
}

}  // namespace

KeyDescription sdl_key_description(const SDL_KeyboardEvent& press) {
  const SDL_Keysym& key = press.keysym;
  KeyDescription description;
  description.key = key_at(key.scancode).value_or(Key::other);
  // Keys that print nothing have key codes made from their scan codes.
  if ((key.sym & SDLK_SCANCODE_MASK) == 0) description.symbol = static_cast<char32_t>(key.sym);
  description.modifiers = {(key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CTRL) != 0,
                           (key.mod & KMOD_LALT) != 0, (key.mod & KMOD_ALT) != 0,
                           (key.mod & KMOD_NUM) != 0};
  description.repeat = press.repeat != 0;
  return description;
}

std::vector<KeyEvent> SdlKeyTranslator::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return table_.key_down(sdl_key_description(event.key));
    case SDL_KEYUP:
      return table_.key_up(sdl_key_description(event.key));
    case SDL_TEXTINPUT:
      return table_.text_input(event.text.text);
    default:
      return {};
  }
}

bool is_full_screen_toggle(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && is_full_screen_toggle(sdl_key_description(event.key));
}
