// The code page table against the system's own conversion, and typed text through the key
// table: what each code shows, and which code each character typed gives.
#include "base/code_page_437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "keys/cp437.h"
#include "keys/key_translation.h"
#include "web/dom_keys.h"

namespace {

// The system's conversion treats codes 1 to 31 and 127 as control characters; on the screen
// they are these graphic characters.
const std::u32string graphic_controls = U"☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t graphic_delete = U'⌂';

// What the system's conversion makes of each code of code page 437.
std::array<char32_t, 256> system_code_page() {
  const iconv_t to_unicode = iconv_open("UTF-32LE", "CP437");
  EXPECT_NE(to_unicode, reinterpret_cast<iconv_t>(-1)) << "no CP437 conversion on this system";
  std::array<char32_t, 256> characters{};
  if (to_unicode == reinterpret_cast<iconv_t>(-1)) return characters;
  for (int code = 0; code < 256; ++code) {
    char in = static_cast<char>(code);
    unsigned char out[4] = {};
    char* in_at = &in;
    char* out_at = reinterpret_cast<char*>(out);
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    EXPECT_NE(iconv(to_unicode, &in_at, &in_left, &out_at, &out_left), static_cast<std::size_t>(-1))
        << code;
    characters[static_cast<std::size_t>(code)] =
        static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
  }
  iconv_close(to_unicode);
  return characters;
}

// What each code shows: the system's character, the graphic one for a control code, and a
// blank for code 0.
std::array<char32_t, 256> shown_characters() {
  std::array<char32_t, 256> shown = system_code_page();
  shown[0] = U' ';
  for (std::size_t code = 1; code < 32; ++code) shown[code] = graphic_controls[code - 1];
  shown[127] = graphic_delete;
  return shown;
}

std::string hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

TEST(CodePageTest, EveryCodeShowsTheCharacterOfCodePage437) {
  ASSERT_EQ(graphic_controls.size(), 31u);
  const std::array<char32_t, 256> expected = shown_characters();
  for (std::size_t code = 0; code < 256; ++code) {
    EXPECT_EQ(hex(code_page_437[code]), hex(expected[code])) << "code " << code;
  }
}

// Typed in the window or on the page, each printable character of the code page gives its
// code. The graphic forms of the control codes give nothing: control codes come from keys.
TEST(CodePageTest, EveryPrintableCharacterOfTheCodePageTypedGivesItsCode) {
  const std::array<char32_t, 256> expected = shown_characters();
  for (int code = 1; code < 256; ++code) {
    const char32_t character = expected[static_cast<std::size_t>(code)];
    std::vector<KeyEvent> typed;
    if (code >= 32 && code != 127) typed = {KeyEvent::character(static_cast<std::uint8_t>(code))};
    KeyTranslator table;
    EXPECT_EQ(table.text_input(utf8_of(character)), typed)
        << "code " << code << ", " << hex(character);
  }
}

}  // namespace
