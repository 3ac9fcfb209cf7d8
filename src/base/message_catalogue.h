#pragma once
// The message catalogue: texts by message number. A number without an entry gives the text of
// 10FFh, "Unprintable error". Line ends inside a text are CR LF.
#include <cstdint>
#include <string_view>

namespace message {
inline constexpr std::uint16_t redo_from_start = 0x8000;
inline constexpr std::uint16_t hit_any_key = 0x8007;
inline constexpr std::uint16_t in = 0x8008;
inline constexpr std::uint16_t module = 0x800B;
inline constexpr std::uint16_t at_address = 0x800C;
inline constexpr std::uint16_t break_text = 0x800D;
inline constexpr std::uint16_t low_level_prefix = 0x9AFF;
}  // namespace message

std::string_view message_text(std::uint16_t number);

// A line end, in the catalogue's texts and wherever the program writes one out: CR LF.
inline constexpr std::string_view line_end = "\r\n";
