/*
 * Holds the single display record in a function-local static, built on first use, and hands out
 * references to it, writable or const. reset_display puts it back to the start state, and the mark
 * functions count a version up when a page or the palette changes.
 */
#include "display/display_state.h"

#include "display/display_record.h"
#include "frame/error_code.h"
#include "frame/fatal_error.h"
#include "frame/run_state.h"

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
  // Field by field: a fresh DisplayState would be a 448,000-byte temporary.
  state.mode = start_text_mode;
  state.recorded_colour_switch = 0;
  state.active_page = 0;
  state.visual_page = 0;
  for (Page& page : state.pages) page.fill(0);
  state.palette = default_palette;
  state.border = 0;
  state.foreground = 7;
  state.fill = 0;
  state.cursor_row = 1;
  state.cursor_column = 1;
  state.window_top = 1;
  // Rows count from 1, so this leaves the last text row out of the window.
  state.window_bottom = text_rows - 1;
  state.width = text_columns;
  state.area_min = {0, 0};
  state.area_max = {screen_width - 1, screen_height - 1};
  state.last_point = {screen_width / 2, screen_height / 2};
  state.first_point_recorded = false;
  state.first_point = {0, 0};
  state.second_point_recorded = false;
  state.second_point = {0, 0};
  state.page_version = {};
  state.palette_version = 0;
  // The versions are back at 0, so a frame remembered from before could match them by chance and
  // the cleared page would not be presented.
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
