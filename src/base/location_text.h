#pragma once
// A failing location as reports write it: "SSSS:OOOO" in upper-case hex, held in place so that
// the arithmetic fault handler can format it too (async-signal-safe).
#include <array>
#include <string_view>

#include "base/failing_location.h"

struct LocationText {
  std::array<char, 9> characters;
  std::string_view text() const { return {characters.data(), characters.size()}; }
};

LocationText format_location(FailingLocation location);
