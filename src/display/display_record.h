#pragma once
// The display's own access to its part of the run's record, and the bookkeeping every
// operation shares. The accessors are inline: every glyph and every clear goes through them.
#include <cstdint>

#include "base/display_state.h"
#include "base/run_state.h"

inline DisplayState& display_record() {
  return run().display;
}

// Every display operation marks the display used, so that the end of the run restores it.
inline void mark_display_used() {
  run().state.display_used = true;
}

// The presenter shows only what changed: drawing bumps the page's version, a palette change or
// a switch of the visual page bumps the palette version.
inline void mark_page_drawn(std::uint8_t page) {
  ++run().display.page_version[page];
}
inline void mark_palette_changed() {
  ++run().display.palette_version;
}

// The refusal of a call: error 5, and the run ends. Callers check before they change anything.
[[noreturn]] void refuse_display_call();
// Integer arguments of the display operations are bytes.
void require_byte(int value);
