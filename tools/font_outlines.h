#pragma once
// The EGA 8x14 font's outlines, rasterised one Unicode character at a time: the font table is
// made from them, and tests compare the page with them without going through that table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

using GlyphRows = std::array<std::uint8_t, 14>;

class FontOutlines {
 public:
  // Loads the font file; loaded() tells whether that worked.
  explicit FontOutlines(const std::string& path);
  ~FontOutlines();
  FontOutlines(const FontOutlines&) = delete;
  FontOutlines& operator=(const FontOutlines&) = delete;

  bool loaded() const { return face_ != nullptr; }
  // The character's 8x14 glyph, bit 7 the leftmost pixel; none when the font has no glyph for
  // it or its outline does not fit the cell. A blank counts as drawn, with no pixels.
  std::optional<GlyphRows> glyph(char32_t character) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};
