// The cell-level drawing that text output, line entry and the report channel share. Every one
// works on the active page; the start text screen keeps no pixels, so there they draw nothing.
#include "display/text_cells.h"

#include <array>
#include <bit>
#include <cstring>

#include "display/display_record.h"
#include "display/font.h"

namespace {

constexpr int row_pixels = screen_width * cell_height;  // one text row across the screen

void require_cell(int row, int column) {
  if (row < 1 || row > text_rows || column < 1 || column > text_columns) refuse_display_call();
}

// Each glyph row as eight bytes, 0xFF where the glyph has a pixel: a row of a cell is then
// written in one step.
constexpr std::array<std::uint64_t, 256> row_masks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits)
    for (unsigned x = 0; x < 8; ++x)
      if ((bits << x) & 0x80) masks[bits] |= std::uint64_t{0xFF} << (8 * x);
  return masks;
}();

// Every glyph as its fourteen row masks, so that a row of a cell takes one load from here rather
// than a font byte and then its mask.
const std::array<std::array<std::uint64_t, cell_height>, 256> glyph_masks = [] {
  std::array<std::array<std::uint64_t, cell_height>, 256> masks{};
  for (std::size_t code = 0; code < masks.size(); ++code)
    for (std::size_t k = 0; k < cell_height; ++k) masks[code][k] = row_masks[ega_font[code][k]];
  return masks;
}();

static_assert(std::endian::native == std::endian::little,
              "the leftmost pixel of a cell row is the lowest byte of its mask");

constexpr std::uint64_t every_byte(std::uint8_t value) {
  return value * 0x0101010101010101u;
}

std::uint8_t* cell_origin(Page& page, int row, int column) {
  return page.data() + (row - 1) * row_pixels + (column - 1) * cell_width;
}

void mark_text_rows_drawn(std::uint8_t page, int first_row, int last_row) {
  mark_rows_drawn(page, (first_row - 1) * cell_height, last_row * cell_height);
}

}  // namespace

void put_glyph(int row, int column, unsigned char code) {
  mark_display_used();
  require_cell(row, column);
  DisplayState& state = display_record();
  if (state.mode != graphics_mode) return;
  const std::uint64_t set = every_byte(state.foreground);
  const std::uint64_t clear = every_byte(state.fill);
  std::uint8_t* line = cell_origin(state.pages[state.active_page], row, column);
  for (const std::uint64_t mask : glyph_masks[code]) {
    const std::uint64_t pixels = (set & mask) | (clear & ~mask);
    std::memcpy(line, &pixels, sizeof pixels);
    line += screen_width;
  }
  mark_text_rows_drawn(state.active_page, row, row);
}

void invert_cell(int row, int column, bool lower_half) {
  mark_display_used();
  require_cell(row, column);
  DisplayState& state = display_record();
  if (state.mode != graphics_mode) return;
  const int first_line = lower_half ? cell_height / 2 : 0;
  std::uint8_t* line =
      cell_origin(state.pages[state.active_page], row, column) + first_line * screen_width;
  const std::uint64_t flip = every_byte(state.foreground);
  for (int k = first_line; k < cell_height; ++k, line += screen_width) {
    std::uint64_t pixels = 0;
    std::memcpy(&pixels, line, sizeof pixels);
    pixels ^= flip;
    std::memcpy(line, &pixels, sizeof pixels);
  }
  mark_text_rows_drawn(state.active_page, row, row);
}

void scroll_text_window() {
  mark_display_used();
  DisplayState& state = display_record();
  if (state.mode != graphics_mode) return;
  Page& page = state.pages[state.active_page];
  std::uint8_t* top = page.data() + (state.window_top - 1) * row_pixels;
  const int moved_rows = state.window_bottom - state.window_top;
  std::memmove(top, top + row_pixels, static_cast<std::size_t>(moved_rows * row_pixels));
  std::memset(top + moved_rows * row_pixels, state.fill, row_pixels);
  mark_text_rows_drawn(state.active_page, state.window_top, state.window_bottom);
}

void blank_row(int row) {
  mark_display_used();
  require_cell(row, 1);
  DisplayState& state = display_record();
  if (state.mode != graphics_mode) return;
  std::memset(cell_origin(state.pages[state.active_page], row, 1), state.fill, row_pixels);
  mark_text_rows_drawn(state.active_page, row, row);
}
