/*
 * Turns texts and numbers into test case names. A number is first written as its shortest decimal
 * text and then takes the same path as any text: runs of equal bytes are gathered into words or
 * spelled-out pieces, which are joined by underscores.
 */
#include "case_names.h"

#include <charconv>
#include <system_error>
#include <vector>

namespace {

bool is_letter_or_digit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string spelled(unsigned char c) {
  switch (c) {
    case ' ':
      return "blank";
    case '\t':
      return "tab";
    case '\n':
      return "lf";
    case '\r':
      return "cr";
    case '.':
      return "point";
    case ',':
      return "comma";
    case '+':
      return "plus";
    case '-':
      return "minus";
    case '%':
      return "percent";
    case '&':
      return "amp";
    case '!':
      return "bang";
    case '#':
      return "hash";
    case '$':
      return "dollar";
    case '"':
      return "quote";
    case '_':
      return "underscore";
    default: {
      constexpr char hex[] = "0123456789ABCDEF";
      // The two hex digits of the byte, high half first: '/' is 0x2F and gives byte2F.
      return std::string("byte") + hex[c >> 4] + hex[c & 15];
    }
  }
}

// Letters and digits stand as they are, up to this many alike in a row; a longer run, and any
// run of two or more other bytes, is written once with its count.
constexpr std::size_t longest_plain_run = 16;

std::string joined(const std::vector<std::string>& pieces) {
  std::string name;
  for (const std::string& piece : pieces) {
    if (!name.empty()) name += '_';
    name += piece;
  }
  return name;
}

// Instantiated for float and double apart, since the shortest form depends on the type: 0.1f gives
// 0_point_1, but widened to double it would need many more digits.
template <class Value>
std::string number_name(Value value) {
  char digits[64];
  const auto [end, failure] = std::to_chars(digits, digits + sizeof digits, value);
  if (failure != std::errc()) return "unwritable";
  // The exponent as it is written in the program's own number form: 1E30, 1E-40.
  std::string text;
  for (const char* c = digits; c != end; ++c) {
    if (*c == 'e') {
      text += 'E';
      // Drops the plus, which would otherwise be spelled out as a piece; a minus stays and becomes
      // one.
      if (c[1] == '+') ++c;
    } else {
      text += *c;
    }
  }
  return case_name_for_text(text);
}

}  // namespace

std::string case_name_for_text(std::string_view text) {
  if (text.empty()) return "empty";
  std::vector<std::string> pieces;
  std::string word;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t run = 1;
    while (i + run < text.size() && static_cast<unsigned char>(text[i + run]) == c) ++run;
    // The whole run is consumed here, before either branch, as the loop header advances nothing.
    i += run;
    const bool plain = is_letter_or_digit(c);
    if (plain && run <= longest_plain_run) {
      word.append(run, static_cast<char>(c));
      continue;
    }
    // A pending word goes in ahead of the piece that ends it, to keep the text's order: in "15.3"
    // the point first pushes 15, then itself.
    if (!word.empty()) pieces.push_back(std::move(word));
    word.clear();
    std::string piece = plain ? std::string(1, static_cast<char>(c)) : spelled(c);
    // Sixteen a's stay part of a word, while seventeen become a_x17.
    if (run > 1) piece += "_x" + std::to_string(run);
    pieces.push_back(std::move(piece));
  }
  if (!word.empty()) pieces.push_back(std::move(word));
  return joined(pieces);
}

std::string case_name_for_number(double value) {
  return number_name(value);
}

std::string case_name_for_number(float value) {
  return number_name(value);
}
