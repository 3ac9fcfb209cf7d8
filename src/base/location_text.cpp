/*
 * Writes the segment and the offset as four hex digits each into a fixed array, without
 * allocating.
 */
#include "base/location_text.h"

#include <cstddef>
#include <cstdint>

LocationText format_location(FailingLocation location) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  LocationText text{};
  std::size_t next = 0;
  for (const std::uint16_t part : {location.segment, location.offset}) {
    if (next != 0) text.characters[next++] = ':';
    // The highest digit comes first and leading zeros stay: 2Ah gives 002A.
    for (int shift = 12; shift >= 0; shift -= 4)
      text.characters[next++] = digits[(part >> shift) & 0xF];
  }
  return text;
}
