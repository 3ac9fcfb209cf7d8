/*
 * Widens the page's RGB pixels to 32 bits, has PictureScaler bring them to the wanted size, and
 * narrows the result to RGB again.
 */
#include "pictures/window_picture.h"

#include <cstring>

#include "display/picture_scaler.h"

RgbPicture window_picture(const RgbPicture& page, int width, int height) {
  std::vector<std::uint32_t> page_pixels;
  page_pixels.reserve(page.pixels.size());
  for (const Rgb& rgb : page.pixels) {
    // Copying bytes instead of shifting keeps red first in memory on any byte order, as the
    // unpacking below expects.
    const std::uint8_t bytes[4] = {rgb.red, rgb.green, rgb.blue, 0xFF};
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, bytes, 4);
    page_pixels.push_back(pixel);
  }
  PictureScaler scaler;
  scaler.set_size({width, height});
  // The range comes from screen_height, not page.height, so the page must hold that many rows.
  scaler.take_page_rows(page_pixels.data(), {0, screen_height});
  std::vector<std::uint32_t> scaled(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  scaler.write_picture_rows({0, static_cast<std::int16_t>(height)},
                            reinterpret_cast<std::uint8_t*>(scaled.data()), width * 4);
  RgbPicture picture{width, height, {}};
  picture.pixels.reserve(scaled.size());
  for (const std::uint32_t pixel : scaled) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixel, 4);
    picture.pixels.push_back({bytes[0], bytes[1], bytes[2]});
  }
  return picture;
}
