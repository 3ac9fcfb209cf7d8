#include "pictures/png_file.h"

#include <png.h>

bool write_png(const RgbPicture& picture, const std::string& path) {
  static_assert(sizeof(Rgb) == 3, "the rows are handed to libpng as packed RGB bytes");
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(picture.width);
  png.height = static_cast<png_uint_32>(picture.height);
  png.format = PNG_FORMAT_RGB;
  const bool written =
      png_image_write_to_file(&png, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}
