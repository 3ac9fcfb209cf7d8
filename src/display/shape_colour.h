#pragma once
// The attribute a shape is drawn in.
#include <cstdint>

// -1 is the current foreground, 0 to 15 an attribute; anything else is refused.
std::uint8_t shape_attribute(int colour);
