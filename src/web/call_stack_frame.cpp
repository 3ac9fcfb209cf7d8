/*
 * Cuts the function's name and the module offset out of one stack line by searching for fixed
 * marks, with nullopt where one is missing. The name is a view into the caller's line and must not
 * outlive its text.
 */
#include "web/call_stack_frame.h"

#include <algorithm>
#include <cstdlib>
#include <string>

std::optional<WasmFrame> wasm_frame_of(std::string_view line) {
  const std::size_t place = line.find(":wasm-function[");
  if (place == std::string_view::npos) return std::nullopt;
  std::string_view name = line.substr(0, place);
  // For a name of spaces alone the search gives npos, which min brings down to the size.
  name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
  if (name.starts_with("at ")) {
    name.remove_prefix(3);
    const std::size_t open = name.rfind(" (");
    if (open == std::string_view::npos) return std::nullopt;
    name = name.substr(0, open);
  } else {
    const std::size_t sign = name.rfind('@');
    if (sign == std::string_view::npos) return std::nullopt;
    name = name.substr(0, sign);
  }
  const std::size_t hex = line.find("]:0x", place);
  if (hex == std::string_view::npos) return std::nullopt;
  // strtoul needs a terminated string; it stops at the closing bracket, so "1a2f)" gives 0x1a2f.
  const std::string digits(line.substr(hex + 4));
  char* end = nullptr;
  const unsigned long offset = std::strtoul(digits.c_str(), &end, 16);
  if (end == digits.c_str()) return std::nullopt;
  return WasmFrame{name, offset};
}
