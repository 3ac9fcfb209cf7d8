#pragma once
// Which rows of the visual page a front end takes anew at a present. The window and the web
// page each keep the last frame they showed, so only what changed on it is converted again.
#include "base/display_state.h"

// The frame a front end's picture holds: the visual page it last showed, through that palette.
struct ShownFrame {
  bool held = false;  // none yet, or a blank page, or a frame that may have been lost
  int page = 0;
  Palette palette{};
  bool operator==(const ShownFrame&) const = default;
};

// The rows of the visual page drawn since the last present; all of them when the picture holds
// no frame, or holds another page or the page through another palette.
RowSpan rows_to_show(const DisplayState& state, const ShownFrame& shown);

// What the picture holds once it has shown the display's visual page.
ShownFrame frame_shown(const DisplayState& state);
