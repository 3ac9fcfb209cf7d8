/*
 * Both kinds of picture reach libpng through one shared call, differing only in pixel format and
 * pixel size.
 */
#include "pictures/png_file.h"

#include <png.h>

namespace {

bool write_pixels(int width, int height, png_uint_32 format, const void* pixels,
                  const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = format;
  // The second 0 is the row stride: libpng then takes rows as packed without gaps, 640 RGB pixels
  // being 1920 bytes, so padding inside a pixel struct would skew the picture.
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, pixels, 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

}  // namespace

bool write_png(const RgbPicture& picture, const std::string& path) {
  static_assert(sizeof(Rgb) == 3, "the rows are handed to libpng as packed RGB bytes");
  return write_pixels(picture.width, picture.height, PNG_FORMAT_RGB, picture.pixels.data(), path);
}

bool write_png(const RgbaPicture& picture, const std::string& path) {
  static_assert(sizeof(Rgba) == 4, "the rows are handed to libpng as packed RGBA bytes");
  return write_pixels(picture.width, picture.height, PNG_FORMAT_RGBA, picture.pixels.data(), path);
}
