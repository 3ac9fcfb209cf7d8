/*
 * Hands the record to the presenter only when the visual page, its version or the palette version
 * differs from the frame last shown, or when that frame was forgotten.
 */
#include "display/present_display.h"

#include "base/presenter.h"
#include "base/run_state.h"
#include "display/display_record.h"

void forget_presented_frame() {
  run().presented = PresentedFrame{};
}

void present_display() {
  const DisplayState& state = display_record();
  PresentedFrame& last = run().presented;
  const std::uint64_t page_version = state.page_version[state.visual_page];
  if (last.shown && last.visual_page == state.visual_page && last.page_version == page_version &&
      last.palette_version == state.palette_version)
    return;
  devices().presenter->present(state);
  last = {true, state.visual_page, page_version, state.palette_version};
  // An empty span starts at the far ends, so the min and max in mark_rows_drawn take the next
  // drawn rows as they are.
  for (RowSpan& drawn : display_record().drawn_rows) drawn = {screen_height, 0};
}
