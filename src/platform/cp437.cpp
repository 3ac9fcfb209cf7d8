/*
 * Takes text to code page 437 in two steps that the caller joins: decode_utf8 splits UTF-8 into
 * code points, and cp437_code finds the byte for one of them. Neither raises an error: a character
 * without a code gives nullopt, and bytes that do not fit the pattern of lead and continuation
 * bytes are skipped.
 */
#include "platform/cp437.h"

#include <array>

namespace {

// Codes 128 to 255: accented letters, box drawing, Greek and mathematical signs.
constexpr std::array<char32_t, 128> upper_half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

}  // namespace

std::optional<std::uint8_t> cp437_code(char32_t character) {
  // Typed text never stands for a control code: those come from keys, not characters.
  if (character >= 0x20 && character <= 0x7E) return static_cast<std::uint8_t>(character);
  // The place in the table is the code less 0x80, so the order of the entries must stay: U+00E9
  // stands at index 2 and gives 0x82.
  for (std::size_t i = 0; i < upper_half.size(); ++i)
    if (upper_half[i] == character) return static_cast<std::uint8_t>(0x80 + i);
  return std::nullopt;
}

std::vector<char32_t> decode_utf8(std::string_view text) {
  std::vector<char32_t> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A continuation byte, or one from 0xF8 up, cannot begin a character and gets length 0.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // A sequence cut short by the end of the text is refused here, which keeps the loop below from
    // reading past it.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      ++i;
      continue;
    }
    // The mask leaves the lead's own payload bits. For 0xC3 0xA9 it is 0x1F, leaving 3; then 3 <<
    // 6 | 0x29 is 0xE9.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    bool well_formed = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      well_formed = well_formed && (next & 0xC0) == 0x80;
      character = (character << 6) | (next & 0x3F);
    }
    if (well_formed) {
      characters.push_back(character);
      i += static_cast<std::size_t>(length);
    } else {
      // Only the lead is dropped, as the byte that broke the sequence may begin a character
      // itself: 0xC3 0x41 still yields 0x41.
      ++i;
    }
  }
  return characters;
}
