/*
 * Extracts one item from a line and rejects the line if anything but blanks follows. Both branches
 * set after to the first position behind the item, where the final check begins.
 */
#include "entry/entry_item.h"

namespace {

// Tab and line feed cannot be typed, but arrive from redirected input.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

std::size_t skip_blanks(std::string_view line, std::size_t position) {
  while (position < line.size() && is_blank(line[position])) ++position;
  return position;
}

}  // namespace

std::optional<Text> split_single_item(std::string_view line) {
  const std::size_t start = skip_blanks(line, 0);
  Text item;
  std::size_t after;
  if (start < line.size() && line[start] == '"') {
    const std::size_t close = line.find('"', start + 1);
    // An unclosed quote takes the rest of the line, trailing spaces included.
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    item = line.substr(start + 1, end - start - 1);
    after = close == std::string_view::npos ? line.size() : close + 1;
  } else {
    // The comma itself is left at after, so "a," fails the final check just as "a,b" does. An
    // empty line gives an empty item.
    after = std::min(line.find(',', start), line.size());
    std::size_t end = after;
    while (end > start && line[end - 1] == ' ') --end;
    item = line.substr(start, end - start);
  }
  if (skip_blanks(line, after) != line.size()) return std::nullopt;
  return item;
}
