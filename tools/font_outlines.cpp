/*
 * Opens a font through FreeType and renders single characters in one-bit pixels, which glyph()
 * copies into a fixed cell of 8 x 14. A failed step in the constructor leaves face_ null, so
 * glyph() may be called only when loaded() is true.
 */
#include "font_outlines.h"

namespace {

// The outlines are the ROM's pixels on a 100-unit grid (1600 units per em, ascender 1100), so at
// 16 pixels per em every outline pixel is one bitmap pixel; cell row 0 is the ascender line.
constexpr int glyph_rows = 14;
constexpr int glyph_columns = 8;
constexpr int pixels_per_em = 16;
constexpr int ascender_pixels = 11;

}  // namespace

FontOutlines::FontOutlines(const std::string& path) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    return;
  }
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
    face_ = nullptr;
    return;
  }
  if (FT_Set_Pixel_Sizes(face_, 0, pixels_per_em) != 0) {
    FT_Done_Face(face_);
    // Cleared so that the destructor does not release the face a second time.
    face_ = nullptr;
  }
}

FontOutlines::~FontOutlines() {
  // The face goes first, since closing the library also destroys the faces it still has.
  if (face_ != nullptr) FT_Done_Face(face_);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

std::optional<GlyphRows> FontOutlines::glyph(char32_t character) const {
  GlyphRows glyph{};
  const FT_UInt index = FT_Get_Char_Index(face_, character);
  if (index == 0) {
    if (character == 0x0020 || character == 0x00A0) return glyph;
    return std::nullopt;
  }
  if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
    return std::nullopt;
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // A bitmap whose top is 9 pixels above the baseline starts in cell row 11 - 9 = 2.
    const int row = ascender_pixels - slot->bitmap_top + static_cast<int>(y);
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const int column = slot->bitmap_left + static_cast<int>(x);
      // Eight pixels to a byte, leftmost in the high bit: x = 10 is bit 5 of byte 1.
      const bool set =
          (bitmap.buffer[y * static_cast<unsigned>(bitmap.pitch) + x / 8] >> (7 - x % 8)) & 1;
      if (!set) continue;
      // Tested for set pixels only, so an empty margin may lie outside the cell.
      if (row < 0 || row >= glyph_rows || column < 0 || column >= glyph_columns)
        return std::nullopt;
      glyph[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80 >> column);
    }
  }
  return glyph;
}
