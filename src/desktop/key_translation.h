#pragma once
// Window key presses as the PC keyboard delivers them: SDL events in, key events out. Keys and
// combinations that mean nothing to the system give no event.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "base/key_event.h"

class KeyTranslator {
 public:
  // The key events one SDL event stands for, in order (a text input may hold several
  // characters; most events give none).
  std::vector<KeyEvent> translate(const SDL_Event& event);

 private:
  std::vector<KeyEvent> key_down(const SDL_KeyboardEvent& press);
  std::vector<KeyEvent> key_up(const SDL_Keysym& key);
  std::vector<KeyEvent> text_input(const char* text);

  // The text that follows a key press belongs to it: dropped when the press was a key
  // combination (Ctrl or Alt held) or already gave its event by key.
  bool drop_text_ = false;
  // A code being typed on the numeric keypad with Alt held; it arrives when Alt is let go.
  bool alt_code_typed_ = false;
  std::uint8_t alt_code_ = 0;
};

// Alt+Enter switches between a window and the full screen; it is no key.
bool is_full_screen_toggle(const SDL_Event& event);
