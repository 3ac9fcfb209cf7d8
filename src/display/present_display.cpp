#include "display/present_display.h"

#include "base/devices.h"
#include "base/presenter.h"
#include "display/display_record.h"

namespace {

// What the presenter was last given.
struct PresentedFrame {
  bool shown = false;
  std::uint8_t visual_page = 0;
  std::uint64_t page_version = 0;
  std::uint64_t palette_version = 0;
};

PresentedFrame& presented() {
  static PresentedFrame frame;
  return frame;
}

}  // namespace

void forget_presented_frame() {
  presented() = PresentedFrame{};
}

void present_display() {
  const DisplayState& state = display_record();
  PresentedFrame& last = presented();
  const std::uint64_t page_version = state.page_version[state.visual_page];
  if (last.shown && last.visual_page == state.visual_page && last.page_version == page_version &&
      last.palette_version == state.palette_version)
    return;
  devices().presenter->present(state);
  last = {true, state.visual_page, page_version, state.palette_version};
}
