#pragma once
// The display's own access to its one record, and the bookkeeping every operation shares.
#include <cstdint>

#include "base/display_state.h"

DisplayState& display_record();
const DisplayState& display_state();
void reset_display();  // back to the start text screen, as at the start of a run

// Every display operation marks the display used, so that the end of the run restores it.
void mark_display_used();
// The refusal of a call: error 5, and the run ends. Callers check before they change anything.
[[noreturn]] void refuse_display_call();
// Integer arguments of the display operations are bytes.
void require_byte(int value);

// The presenter shows only what changed: drawing bumps the page's version, a palette change or
// a switch of the visual page bumps the palette version.
void mark_page_drawn(std::uint8_t page);
void mark_palette_changed();
