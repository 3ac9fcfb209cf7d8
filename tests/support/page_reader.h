#pragma once
// Reading text back from a page: each cell matched against the font's glyphs, drawn as the
// display draws them (one attribute where the glyph has a pixel, another elsewhere).
#include <cstdint>
#include <optional>
#include <string>

#include "base/display_state.h"

struct GlyphColours {
  std::uint8_t set;        // where the glyph has a pixel
  std::uint8_t clear = 0;  // elsewhere
  bool any_set = false;    // every attribute but `clear` counts as set: text in several colours
};

// Which codes a cell may be read as: the printable ASCII ones (32 to 126), or all 256 with
// those from 32 on tried first, so that a blank cell reads as a space.
enum class GlyphCodes { printable, all };

// The cell shows the glyph of the code. The pixel rows from `inverted_from` on are taken as
// the entry cursor leaves them, exclusive-or'ed with `set` (cell_height: none inverted).
bool cell_shows(const Page& page, int row, int column, unsigned char code, GlyphColours colours,
                int inverted_from = cell_height);

// The first code whose glyph the cell shows; none when no glyph matches.
std::optional<unsigned char> glyph_in_cell(const Page& page, int row, int column,
                                           GlyphColours colours,
                                           GlyphCodes codes = GlyphCodes::all);

// Columns `first` to `last` of a row as characters; `unknown` for a cell that shows no glyph.
std::string row_text(const Page& page, int row, GlyphColours colours, int first, int last,
                     char unknown, GlyphCodes codes = GlyphCodes::all);
