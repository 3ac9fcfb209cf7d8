/*
 * Decodes UTF-8 into code points and finds the code page 437 code of a single character.
 */
#include "keys/cp437.h"

#include "base/code_page_437.h"

std::optional<std::uint8_t> cp437_code(char32_t character) {
  // Typed text never stands for a control code: those come from keys, not characters.
  if (character >= 0x20 && character <= 0x7E) return static_cast<std::uint8_t>(character);
  for (std::size_t code = 0x80; code < code_page_437.size(); ++code)
    if (code_page_437[code] == character) return static_cast<std::uint8_t>(code);
  return std::nullopt;
}

std::vector<char32_t> decode_utf8(std::string_view text) {
  std::vector<char32_t> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: for C3 A9 it is 1Fh, leaving 3, and the next byte's
    // 29h makes E9h.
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
      // Steps over the lead byte only, so C3 41 still yields the A.
      ++i;
    }
  }
  return characters;
}
