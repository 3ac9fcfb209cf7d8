#pragma once
// The one item of an accepted line: an unquoted item up to a comma without its trailing
// spaces, or everything inside double quotes.
#include <optional>
#include <string_view>

#include "base/text_value.h"

// None when the line holds more than one item (the entry then asks again).
std::optional<Text> split_single_item(std::string_view line);
