#pragma once
// Synthetic SDL events for the keyboard tests, on SDL's dummy video driver so that key codes
// follow its default (US) layout.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

inline SDL_Event key_press(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  event.key.keysym.mod = modifiers;
  return event;
}

inline SDL_Event key_release(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event = key_press(scancode, modifiers);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  return event;
}

inline SDL_Event text_typed(std::string_view utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::memcpy(event.text.text, utf8.data(), std::min(utf8.size(), sizeof(event.text.text) - 1));
  return event;
}

inline SDL_Event window_event(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  return event;
}

// The window that SDL made for the program, found by its title.
inline SDL_Window* program_window() {
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* found = SDL_GetWindowFromID(id))
      if (std::string(SDL_GetWindowTitle(found)) == "vez") return found;
  return nullptr;
}

// Video on the dummy driver for the whole test program's lifetime of one suite.
class DummyVideoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};
