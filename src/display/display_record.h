#pragma once
// The display's own access to its part of the run's record, and the bookkeeping every
// operation shares. The accessors are inline: every glyph and every clear goes through them.
#include <algorithm>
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

// The presenter shows only what changed: drawing bumps the page's version and widens the
// page's drawn rows to take in rows first to end - 1; a palette change or a switch of the visual
// page bumps the palette version.
inline void mark_rows_drawn(std::uint8_t page, int first, int end) {
  DisplayState& state = run().display;
  ++state.page_version[page];
  RowSpan& drawn = state.drawn_rows[page];
  drawn.first = static_cast<std::int16_t>(std::min<int>(drawn.first, std::max(first, 0)));
  drawn.end = static_cast<std::int16_t>(std::max<int>(drawn.end, std::min(end, screen_height)));
}
inline void mark_page_drawn(std::uint8_t page) {  // every row
  mark_rows_drawn(page, 0, screen_height);
}
inline void mark_palette_changed() {
  ++run().display.palette_version;
}

// The refusal of a call: error 5, and the run ends. Callers check before they change anything.
[[noreturn]] void refuse_display_call();
// Integer arguments of the display operations are bytes.
void require_byte(int value);
