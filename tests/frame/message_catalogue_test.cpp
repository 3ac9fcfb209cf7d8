#include "base/message_catalogue.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "base/device_error.h"
#include "base/location_text.h"

namespace {

TEST(MessageCatalogue, TextsByNumber) {
  const struct {
    std::uint16_t number;
    std::string_view text;
  } cases[] = {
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
      // Numbers without an entry.
      {0x1000, "Unprintable error"},
      {0x1007, "Unprintable error"},
      {0x0006, "Unprintable error"},
      {0xFFFF, "Unprintable error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(message_text(c.number), c.text) << std::hex << c.number;
  }
}

TEST(DeviceErrorMap, ErrnoToNumberedError) {
  const struct {
    int errno_value;
    int error_number;
  } cases[] = {
      {EPIPE, 25}, {ENOSPC, 25}, {EFBIG, 25}, {EACCES, 70}, {EPERM, 70},
      {ENXIO, 68}, {ENODEV, 68}, {EIO, 57},   {EBADF, 57},  {EINVAL, 57},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(device_error_for_errno(c.errno_value), c.error_number) << c.errno_value;
  }
}

TEST(FailingLocation, NineCharactersUpperCaseHexWithLeadingZeros) {
  EXPECT_EQ(format_location({0x1000, 0x00AF}).text(), "1000:00AF");
  EXPECT_EQ(format_location({0x0000, 0x0000}).text(), "0000:0000");
  EXPECT_EQ(format_location({0xABCD, 0xEF01}).text(), "ABCD:EF01");
}

}  // namespace
