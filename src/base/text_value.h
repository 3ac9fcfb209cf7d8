#pragma once
// The texts on the screens, the prompts and what the user enters. A text is bytes with a length,
// not UTF-8: byte 0 and the bytes above 127 are glyphs of code page 437 like any other, so
// nothing may decode it or stop at a zero.
#include <string>
#include <string_view>

using Text = std::string;
