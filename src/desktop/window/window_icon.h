#pragma once
// The window's icon: the main screen's monogram as the build draws it (tools/make_icons), its
// pixels as red, green, blue and opacity bytes, row by row. The table is generated.
#include <array>
#include <cstdint>

inline constexpr int window_icon_size = 64;
extern const std::array<std::uint8_t, window_icon_size * window_icon_size * 4> window_icon_rgba;
