/*
 * Turns page attributes into colours through the palette. pack_page_rows does the lookup for both
 * uses: it packs the 16 palette colours once in the wanted layout, then picks one for each pixel.
 * visual_page_rgb goes through it too, packing the whole page as rgba_bytes and taking each number
 * apart again with the same shifts.
 */
#include "display/page_image.h"

namespace {

// The two bits add up to 0, 0x55, 0xAA or 0xFF. Colour value 20 (binary 010100) has bits 2 and 4
// set, which gives red 0xAA, green 0x55 and blue 0.
std::uint8_t channel(int colour_value, int two_thirds_bit, int one_third_bit) {
  return static_cast<std::uint8_t>(0xAA * ((colour_value >> two_thirds_bit) & 1) +
                                   0x55 * ((colour_value >> one_third_bit) & 1));
}

std::uint8_t channel_of(std::uint32_t pixel, int shift) {
  return static_cast<std::uint8_t>(pixel >> shift);
}

}  // namespace

Rgb colour_value_rgb(int colour_value) {
  return {channel(colour_value, 2, 5), channel(colour_value, 1, 4), channel(colour_value, 0, 3)};
}

void pack_page_rows(const Page& page, const Palette& palette, PixelLayout layout, RowSpan rows,
                    void* pixels, int pitch) {
  std::array<std::uint32_t, 16> shown{};
  for (std::size_t attribute = 0; attribute < shown.size(); ++attribute) {
    const Rgb rgb = colour_value_rgb(palette[attribute]);
    shown[attribute] = (std::uint32_t{0xFF} << layout.alpha_shift) |
                       (std::uint32_t{rgb.red} << layout.red_shift) |
                       (std::uint32_t{rgb.green} << layout.green_shift) |
                       (std::uint32_t{rgb.blue} << layout.blue_shift);
  }
  for (int y = rows.first; y < rows.end; ++y) {
    const std::uint8_t* source = page.data() + y * screen_width;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                 (y - rows.first) * pitch);
    // The mask keeps the index within the 16 entries whatever the page byte holds.
    for (int x = 0; x < screen_width; ++x) row[x] = shown[source[x] & 15];
  }
}

std::vector<Rgb> visual_page_rgb(const DisplayState& state) {
  std::vector<std::uint32_t> packed(page_size);
  pack_page_rows(state.pages[state.visual_page & 1], state.palette, rgba_bytes, {0, screen_height},
                 packed.data(), screen_width * 4);
  std::vector<Rgb> image;
  image.reserve(page_size);
  for (const std::uint32_t pixel : packed)
    image.push_back({channel_of(pixel, rgba_bytes.red_shift),
                     channel_of(pixel, rgba_bytes.green_shift),
                     channel_of(pixel, rgba_bytes.blue_shift)});
  return image;
}
