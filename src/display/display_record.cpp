#include "display/display_record.h"

#include "base/error_code.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "display/present_display.h"

namespace {

DisplayState& record() {
  static DisplayState state;
  return state;
}

}  // namespace

DisplayState& display_record() {
  return record();
}

const DisplayState& display_state() {
  return record();
}

void reset_display() {
  DisplayState& state = record();
  // The settings in one assignment, the pages in place: a fresh DisplayState would be a
  // 448,000-byte temporary.
  static_cast<DisplaySettings&>(state) = DisplaySettings{};
  for (Page& page : state.pages) page.fill(0);
  forget_presented_frame();
}

void mark_display_used() {
  run_state().display_used = true;
}

void refuse_display_call() {
  raise_fatal_error(error::illegal_function_call);
}

void require_byte(int value) {
  if (value < 0 || value > 255) refuse_display_call();
}

void mark_page_drawn(std::uint8_t page) {
  ++record().page_version[page];
}

void mark_palette_changed() {
  ++record().palette_version;
}
