/*
 * Decodes a PNG with libpng's simplified API, header first and pixels second, and packs them into
 * a Screenshot; failure at either step gives nothing.
 */
#include "png_image.h"

#include <png.h>

#include <cstdint>
#include <vector>

std::optional<Screenshot> read_png_file(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  // Must precede PNG_IMAGE_SIZE, which takes three bytes a pixel from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  Screenshot shot;
  shot.width = static_cast<int>(image.width);
  shot.height = static_cast<int>(image.height);
  shot.pixels.reserve(bytes.size() / 3);
  // Bytes 0x12, 0x34, 0x56 become 0x123456.
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
    shot.pixels.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                          bytes[i + 2]);
  return shot;
}
