#pragma once
// The graphics screen (mode 9), the palette and the colours. Every operation marks the display
// used; a refused call raises error 5 "Illegal function call" and changes nothing. Integer
// arguments outside 0 to 255 are refused; an omitted one is filled in.
#include <optional>

void set_screen_mode(std::optional<int> mode = {}, std::optional<int> colour_switch = {},
                     std::optional<int> active_page = {}, std::optional<int> visual_page = {});
void set_palette_entry(int attribute, long colour_value);
void set_colours(std::optional<int> foreground = {}, std::optional<int> background = {});
