/*
 * Finds a message by searching a fixed table from its start; the views it returns point at string
 * literals, so they stay valid for the whole program.
 */
#include "base/message_catalogue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Numbered errors sit at 1000h plus their number: 62 is 3Eh, so its text is at 103Eh. The entry
// count is written out and must grow with the table.
constexpr std::array<std::pair<std::uint16_t, std::string_view>, 26> catalogue = {{
    {0x1005, "Illegal function call"},
    {0x1006, "Overflow"},
    {0x100B, "Division by zero"},
    {0x100D, "Type mismatch"},
    {0x1018, "Device timeout"},
    {0x1019, "Device fault"},
    {0x101B, "Out of paper"},
    {0x1039, "Device I/O error"},
    {0x103E, "Input past end of file"},
    {0x1044, "Device unavailable"},
    {0x1046, "Permission denied"},
    {0x1047, "Disk not ready"},
    {0x1048, "Disk-media error"},
    {0x10FF, "Unprintable error"},
    {0x8000, "Redo from start"},
    {0x8007, "Hit any key to return to system"},
    {0x8008, " in "},
    {0x800B, "module "},
    {0x800C, " at address "},
    {0x800D, "*Break*"},
    {0x9800, "Requires DOS 2.10 or later"},
    {0x9802, "Out of memory"},
    {0x9A00, "R6000\r\n- stack overflow\r\n"},
    {0x9A02, "R6002\r\n- floating point not loaded\r\n"},
    {0x9A03, "R6003\r\n- integer divide by 0\r\n"},
    {0x9AFF, "\r\nrun-time error "},
}};

}  // namespace

std::string_view message_text(std::uint16_t number) {
  const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                  [number](const auto& e) { return e.first == number; });
  // The 10FFh entry must stay in the table: without it this fallback would call itself without
  // end.
  return entry != catalogue.end() ? entry->second : message_text(0x10FF);
}
