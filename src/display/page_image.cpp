#include "display/page_image.h"

namespace {

std::uint8_t channel(int colour_value, int two_thirds_bit, int one_third_bit) {
  return static_cast<std::uint8_t>(0xAA * ((colour_value >> two_thirds_bit) & 1) +
                                   0x55 * ((colour_value >> one_third_bit) & 1));
}

}  // namespace

Rgb colour_value_rgb(int colour_value) {
  return {channel(colour_value, 2, 5), channel(colour_value, 1, 4), channel(colour_value, 0, 3)};
}

std::vector<Rgb> visual_page_rgb(const DisplayState& state) {
  std::array<Rgb, 16> shown{};
  for (std::size_t attribute = 0; attribute < shown.size(); ++attribute)
    shown[attribute] = colour_value_rgb(state.palette[attribute]);
  std::vector<Rgb> image;
  image.reserve(page_size);
  for (const std::uint8_t attribute : state.pages[state.visual_page])
    image.push_back(shown[attribute & 15]);
  return image;
}
