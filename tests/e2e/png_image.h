#pragma once
// A screenshot saved as a PNG file (the Wayland compositor's screenshooter writes them), read
// into 0xRRGGBB pixels like an X window dump.
#include <optional>
#include <string>

#include "xwd_image.h"

// Nothing when the file is missing or no PNG.
std::optional<Screenshot> read_png_file(const std::string& path);
