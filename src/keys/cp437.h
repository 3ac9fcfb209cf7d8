#pragma once
// Characters typed in the window arrive as Unicode; the program works in code page 437.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The code page 437 code of a printable character, or nothing when it has no form there.
std::optional<std::uint8_t> cp437_code(char32_t character);

// The code points of a UTF-8 text; malformed sequences are skipped.
std::vector<char32_t> decode_utf8(std::string_view text);
