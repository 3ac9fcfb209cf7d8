#pragma once
// What the display keeps for a run: the mode, both pages, the palette, the colours, the text
// cursor and text window, and the points shapes start from. The display's operations change it;
// the presenter only reads it. The record type sits in base because the presenter interface
// and the run's record both hold it.
#include <array>
#include <cstdint>

inline constexpr int screen_width = 640;
inline constexpr int screen_height = 350;
inline constexpr int page_size = screen_width * screen_height;
inline constexpr int text_rows = 25;
inline constexpr int text_columns = 80;
inline constexpr int cell_width = 8;
inline constexpr int cell_height = 14;

inline constexpr std::uint8_t graphics_mode = 9;
inline constexpr std::uint8_t start_text_mode = 3;  // the text mode the run began in

// One attribute (0 to 15) per pixel, row by row from the top left.
using Page = std::array<std::uint8_t, page_size>;
using Palette = std::array<std::uint8_t, 16>;  // colour value (0 to 63) for each attribute

// Pixel rows first to end - 1 of a page; empty when first >= end.
struct RowSpan {
  std::int16_t first;
  std::int16_t end;
  bool operator==(const RowSpan&) const = default;
};

struct PixelPoint {
  std::int16_t x;
  std::int16_t y;
};

// Colour values that mode 9 (and the start text screen) show for attributes 0 to 15: black,
// blue, green, cyan, red, magenta, brown, light grey, dark grey, light blue, light green, light
// cyan, light red, light magenta, yellow and white.
inline constexpr Palette default_palette = {0,  1,  2,  3,  4,  5,  20, 7,
                                            56, 57, 58, 59, 60, 61, 62, 63};

// Every field of the display state but its pages, each at its value at the start of a run.
struct DisplaySettings {
  std::uint8_t mode = start_text_mode;
  std::uint8_t recorded_colour_switch = 0;
  std::uint8_t active_page = 0;
  std::uint8_t visual_page = 0;
  Palette palette = default_palette;
  std::uint8_t foreground = 7;
  std::uint8_t fill = 0;
  std::uint8_t cursor_row = 1;
  std::uint8_t cursor_column = 1;  // 81: the row is full
  std::uint8_t window_top = 1;
  std::uint8_t window_bottom = text_rows - 1;
  std::uint8_t width = text_columns;
  PixelPoint area_min{0, 0};
  PixelPoint area_max{screen_width - 1, screen_height - 1};
  PixelPoint last_point{screen_width / 2, screen_height / 2};
  bool first_point_recorded = false;
  PixelPoint first_point{0, 0};
  bool second_point_recorded = false;
  PixelPoint second_point{0, 0};
  // Bumped on every change of what the user sees, so the presenter shows only what changed.
  std::array<std::uint64_t, 2> page_version{};
  std::uint64_t palette_version = 0;
  // The rows of each page drawn since the last present: a presenter that keeps the last frame
  // updates only these. To a new presenter, every row is new.
  std::array<RowSpan, 2> drawn_rows{{{0, screen_height}, {0, screen_height}}};
};

struct DisplayState : DisplaySettings {
  std::array<Page, 2> pages{};
};
