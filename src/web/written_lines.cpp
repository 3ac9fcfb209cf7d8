/*
 * Turns code page 437 bytes into UTF-8 and gathers them into lines until take collects them. Ended
 * lines wait in a list that take empties; the unfinished line stays, with the length already told.
 */
#include "web/written_lines.h"

#include "base/code_page_437.h"

namespace {

void append_utf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 gives 0xC3 here, then 0xA9.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void utf8_of_code_page_437(std::string_view text, std::string& utf8) {
  utf8.clear();
  // The cast keeps codes from 0x80 up from becoming negative indexes where char is signed.
  for (const char c : text) append_utf8(utf8, code_page_437[static_cast<unsigned char>(c)]);
}

void WrittenLines::write(std::string_view bytes) {
  for (const char c : bytes) {
    switch (c) {
      case '\r':
      case '\a':
        break;
      case '\n':
        // A 20-byte prompt told in full and then ended fails 20 > 20 and is dropped.
        if (line_.size() > told_length_) ended_.push_back(line_);
        line_.clear();
        told_length_ = 0;
        break;
      default:
        append_utf8(line_, code_page_437[static_cast<unsigned char>(c)]);
    }
  }
}

void WrittenLines::take(std::string& told) {
  for (const std::string& line : ended_) told.append(line).push_back('\n');
  ended_.clear();
  if (line_.size() > told_length_) told.append(line_).push_back('\n');
  told_length_ = line_.size();
}
