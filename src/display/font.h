#pragma once
// The 8 x 14 character font of code page 437: row k of a glyph is one byte, bit 7 leftmost.
#include <array>
#include <cstdint>

extern const std::array<std::array<std::uint8_t, 14>, 256> ega_font;
