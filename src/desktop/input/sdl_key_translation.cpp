/*
 * Describes SDL keyboard events in terms of the shared key table and passes them to it. A scan
 * code is looked up first in the runs and then among the single keys; the result, with symbol,
 * modifiers and repeat flag, goes to the table held by the translator. That table is one member
 * used for every event, so events must be passed on in the order SDL delivers them.
 */
#include "desktop/input/sdl_key_translation.h"

#include <optional>

namespace {

// Runs of keys that SDL's scan codes and the key table both hold in the same order.
struct ScancodeRun {
  SDL_Scancode first, last;
  Key first_key;
};

// SDL numbers the digit keys 1 to 9 and then 0, so Key must list them in that order too. A key
// inserted inside one of these runs in Key would shift all the keys after it.
constexpr ScancodeRun key_runs[] = {
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::f1},
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::a},
    {SDL_SCANCODE_1, SDL_SCANCODE_0, Key::digit_1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::keypad_1},
};

struct ScancodeKey {
  SDL_Scancode scancode;
  Key key;
};

// Every other key the key table has a use for.
constexpr ScancodeKey single_keys[] = {
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_HOME, Key::home},
    {SDL_SCANCODE_END, Key::end},
    {SDL_SCANCODE_PAGEUP, Key::page_up},
    {SDL_SCANCODE_PAGEDOWN, Key::page_down},
    {SDL_SCANCODE_INSERT, Key::insert},
    {SDL_SCANCODE_DELETE, Key::del},
    {SDL_SCANCODE_KP_0, Key::keypad_0},
    {SDL_SCANCODE_KP_PERIOD, Key::keypad_period},
    {SDL_SCANCODE_KP_ENTER, Key::keypad_enter},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_TAB, Key::tab},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_PAUSE, Key::pause},
    {SDL_SCANCODE_PRINTSCREEN, Key::print_screen},
    {SDL_SCANCODE_MINUS, Key::minus},
    {SDL_SCANCODE_EQUALS, Key::equals},
    {SDL_SCANCODE_BACKSLASH, Key::backslash},
    {SDL_SCANCODE_RIGHTBRACKET, Key::right_bracket},
    {SDL_SCANCODE_LALT, Key::left_alt},
};

// In a run the distance from the first scan code is added to the first key: SDL_SCANCODE_C lies 2
// after SDL_SCANCODE_A and gives Key::a + 2.
std::optional<Key> key_at(SDL_Scancode scancode) {
  for (const ScancodeRun& run : key_runs)
    if (scancode >= run.first && scancode <= run.last)
      return static_cast<Key>(static_cast<int>(run.first_key) + scancode - run.first);
  for (const ScancodeKey& single : single_keys)
    if (single.scancode == scancode) return single.key;
  return std::nullopt;
}

}  // namespace

KeyDescription sdl_key_description(const SDL_KeyboardEvent& press) {
  const SDL_Keysym& key = press.keysym;
  KeyDescription description;
  // A key in neither list is still described, as Key::other, so its symbol and modifiers reach the
  // table.
  description.key = key_at(key.scancode).value_or(Key::other);
  // Keys that print nothing have key codes made from their scan codes.
  if ((key.sym & SDLK_SCANCODE_MASK) == 0) description.symbol = static_cast<char32_t>(key.sym);
  // The values are positional and must follow the member order of the modifiers. Left Alt is given
  // apart from either Alt, because the right one may be AltGr.
  description.modifiers = {(key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CTRL) != 0,
                           (key.mod & KMOD_LALT) != 0,  (key.mod & KMOD_ALT) != 0,
                           (key.mod & KMOD_NUM) != 0,   (key.mod & KMOD_GUI) != 0};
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

// Releases are ruled out here because a description does not say whether the key went down or up.
bool is_full_screen_toggle(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && is_full_screen_toggle(sdl_key_description(event.key));
}
