#pragma once
// The window's key presses in the shared key table: SDL events in, key events out.
#include <SDL2/SDL.h>

#include <vector>

#include "base/key_event.h"
#include "keys/key_description.h"
#include "keys/key_translation.h"

// A key press or release as the key table describes it.
KeyDescription sdl_key_description(const SDL_KeyboardEvent& press);

class SdlKeyTranslator {
 public:
  // The key events one SDL event stands for, in order (a text input may hold several
  // characters; most events give none).
  std::vector<KeyEvent> translate(const SDL_Event& event);

 private:
  KeyTranslator table_;
};

// Alt+Enter switches between a window and the full screen; it is no key.
bool is_full_screen_toggle(const SDL_Event& event);
