#pragma once
// PNG files for the README's pictures and the tests; vez itself never writes one.
#include <string>

#include "pictures/rgb_picture.h"

// False when the file cannot be written.
bool write_png(const RgbPicture& picture, const std::string& path);
bool write_png(const RgbaPicture& picture, const std::string& path);
