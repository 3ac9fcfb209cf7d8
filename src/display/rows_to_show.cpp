/*
 * Chooses between a full refresh and the drawn rows by comparing the visual page and palette with
 * the last frame shown.
 */
#include "display/rows_to_show.h"

RowSpan rows_to_show(const DisplayState& state, const ShownFrame& shown) {
  const int visual = state.visual_page & 1;
  if (!shown.held || shown.page != visual || shown.palette != state.palette)
    return {0, screen_height};
  return state.drawn_rows[visual];
}

ShownFrame frame_shown(const DisplayState& state) {
  return {true, state.visual_page & 1, state.palette};
}
