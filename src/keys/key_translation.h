#pragma once
// Key presses as the PC keyboard delivers them: key descriptions and typed text in, key events
// out. Keys and combinations that mean nothing to the program give no event. One table for every
// front end.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/key_event.h"
#include "keys/key_description.h"

class KeyTranslator {
 public:
  // A front end hands over each press, then the text it typed (if any), then each release.
  std::vector<KeyEvent> key_down(const KeyDescription& press);
  std::vector<KeyEvent> key_up(const KeyDescription& release);
  // UTF-8 text; it may hold several characters.
  std::vector<KeyEvent> text_input(std::string_view text);

 private:
  // The text that follows a key press, until its release, belongs to it: dropped when the press
  // was a key combination (Ctrl or Alt held) or already gave its event by key.
  bool drop_text_ = false;
  // A code being typed on the numeric keypad with Alt held; it arrives when Alt is let go.
  bool alt_code_typed_ = false;
  std::uint8_t alt_code_ = 0;
};

// Alt+Enter, with either Alt, switches between a window and the full screen; it is no key.
bool is_full_screen_toggle(const KeyDescription& press);
