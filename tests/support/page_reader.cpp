/*
 * Compares the pixels of a character cell with the font's glyphs. A single cell is tested by
 * cell_shows; glyph_in_cell runs it over the codes until one fits, and row_text joins those
 * answers into a string. Rows and columns count from 1, and callers must keep them on the page, as
 * nothing here checks them.
 */
#include "page_reader.h"

#include <cstddef>

#include "display/font.h"

bool cell_shows(const Page& page, int row, int column, unsigned char code, GlyphColours colours,
                int inverted_from) {
  const auto& glyph = ega_font[code];
  for (int k = 0; k < cell_height; ++k) {
    // With cells of 8 x 14 pixels, row 2 and column 3 start at pixel row 14, pixel column 16.
    const std::uint8_t* line =
        page.data() + ((row - 1) * cell_height + k) * screen_width + (column - 1) * cell_width;
    for (int b = 0; b < cell_width; ++b) {
      const bool on = (glyph[static_cast<std::size_t>(k)] >> (7 - b)) & 1;
      const std::uint8_t pixel = line[b];
      // In this mode `inverted_from` has no effect.
      if (colours.any_set) {
        if ((pixel != colours.clear) != on) return false;
        continue;
      }
      std::uint8_t expected = on ? colours.set : colours.clear;
      // With `clear` at 0 this swaps the two: a set pixel becomes 0 and a clear one becomes `set`.
      if (k >= inverted_from) expected ^= colours.set;
      if (pixel != expected) return false;
    }
  }
  return true;
}

std::optional<unsigned char> glyph_in_cell(const Page& page, int row, int column,
                                           GlyphColours colours, GlyphCodes codes) {
  // 95 codes, 32 to 126; with all 256, step 224 wraps round to code 0.
  const int count = codes == GlyphCodes::printable ? 127 - 32 : 256;
  for (int step = 0; step < count; ++step) {
    const auto code = static_cast<unsigned char>((step + 32) % 256);
    if (cell_shows(page, row, column, code, colours)) return code;
  }
  return std::nullopt;
}

std::string row_text(const Page& page, int row, GlyphColours colours, int first, int last,
                     char unknown, GlyphCodes codes) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    const std::optional<unsigned char> code = glyph_in_cell(page, row, column, colours, codes);
    text.push_back(code ? static_cast<char>(*code) : unknown);
  }
  return text;
}
