// Entering mode 9, the palette and the colours.
#include "display/screen_mode.h"

#include "base/devices.h"
#include "base/presenter.h"
#include "display/display_record.h"

namespace {

// Omitted arguments pass. This runs before any display setting is stored, so a refusal leaves them
// all as they were.
void require_bytes(std::initializer_list<std::optional<int>> arguments) {
  for (const std::optional<int>& argument : arguments)
    if (argument) require_byte(*argument);
}

// Setting an entry to the value it already holds returns early, so only a real change marks the
// palette. Both callers check the attribute first, since it indexes the palette unchecked here.
void give_palette_entry(std::uint8_t attribute, std::uint8_t colour_value) {
  DisplayState& state = display_record();
  if (state.palette[attribute] == colour_value) return;
  state.palette[attribute] = colour_value;
  mark_palette_changed();
}

}  // namespace

void set_screen_mode(std::optional<int> mode, std::optional<int> colour_switch,
                     std::optional<int> active_page, std::optional<int> visual_page) {
  mark_display_used();
  require_bytes({mode, colour_switch, active_page, visual_page});
  DisplayState& state = display_record();

  const int new_mode = mode.value_or(state.mode);
  // Any nonzero switch counts as 1. An omitted one is 0 when a mode is given, otherwise the
  // recorded value stands.
  const int new_switch =
      colour_switch ? (*colour_switch != 0 ? 1 : 0) : (mode ? 0 : state.recorded_colour_switch);
  const int new_active = active_page.value_or(state.active_page);
  // An omitted visual page follows a given active page: active page 1 alone makes both 1.
  const int new_visual = visual_page ? *visual_page : active_page ? new_active : state.visual_page;

  // This precedes the mode check, so restating the current settings succeeds in whatever mode is
  // set and keeps the palette. Mode 9 with switch 1 does get past it, because 0 is what stays
  // recorded, and so resets the palette and foreground.
  if (new_mode == state.mode && new_switch == state.recorded_colour_switch &&
      new_active == state.active_page && new_visual == state.visual_page)
    return;
  // The pages are checked before the display is asked, which may open a window.
  if (new_mode != graphics_mode || new_active > 1 || new_visual > 1 ||
      !devices().presenter->can_show_graphics())
    refuse_display_call();

  // Taken before the mode is overwritten. Only a change into mode 9 clears the pages and homes the
  // cursor; switching pages within it keeps their pixels.
  const bool entering = state.mode != graphics_mode;
  state.mode = graphics_mode;
  state.recorded_colour_switch = 0;  // mode 9 never keeps a colour switch
  state.window_top = 1;
  state.window_bottom = text_rows - 1;
  state.width = text_columns;
  state.foreground = 15;
  state.fill = 0;
  if (entering) {
    for (Page& page : state.pages) page.fill(0);
    mark_page_drawn(0);
    mark_page_drawn(1);
    state.cursor_row = 1;
    state.cursor_column = 1;
    state.area_min = {0, 0};
    state.area_max = {screen_width - 1, screen_height - 1};
    state.last_point = {screen_width / 2, screen_height / 2};
  }
  // Compared before the assignments below, which would erase the differences it looks for.
  if (entering || state.palette != default_palette || state.visual_page != new_visual)
    mark_palette_changed();
  state.palette = default_palette;
  state.active_page = static_cast<std::uint8_t>(new_active);
  state.visual_page = static_cast<std::uint8_t>(new_visual);
}

void set_palette_entry(int attribute, long colour_value) {
  mark_display_used();
  require_byte(attribute);
  // Stands before the range check, so -1 changes nothing and is accepted even for attribute 200.
  if (colour_value == -1) return;
  if (attribute > 15 || colour_value < 0 || colour_value > 63) refuse_display_call();
  give_palette_entry(static_cast<std::uint8_t>(attribute), static_cast<std::uint8_t>(colour_value));
}

void set_colours(std::optional<int> foreground, std::optional<int> background) {
  mark_display_used();
  require_bytes({foreground, background});
  // Both colours are checked before either is applied, so a bad foreground cannot leave a new
  // background behind.
  if ((foreground && *foreground > 15) || (background && *background > 63)) refuse_display_call();
  if (background) give_palette_entry(0, static_cast<std::uint8_t>(*background));
  if (foreground) display_record().foreground = static_cast<std::uint8_t>(*foreground);
}
