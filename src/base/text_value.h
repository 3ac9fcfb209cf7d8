#pragma once
// Text value: a byte string with an explicit length. Every text on the screens, the entry text
// and the prompts are text values; bytes 0 to 255 all stand for themselves.
#include <string>
#include <string_view>

using Text = std::string;
