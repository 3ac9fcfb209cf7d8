// The program's messages as its reports write them: each error a run can end with, the report
// it writes, and the device error that a failing standard output reports for each errno.
#include "base/message_catalogue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <string>

#include "base/error_code.h"
#include "base/failing_location.h"
#include "base/location_text.h"
#include "display/console_output.h"
#include "run_test.h"

namespace {

// A call from the calculator: the report names the return address into it.
VEZ_CALCULATOR_CODE void fail_with(ErrorCode code) {
  raise_fatal_error(code);
}

class ReportTextTest : public RunTest {
 protected:
  // The whole transcript of a run that ends with the error.
  std::string report_of(ErrorCode code) {
    test = TestDevices{};
    reset_run(test.devices());
    expect_run_end([code] { fail_with(code); });
    return test.output.bytes_written;
  }
};

const std::string location = "[0-9A-F]{4}:[0-9A-F]{4}";

TEST_F(ReportTextTest, EveryNumberedErrorIsReportedWithItsMessageModuleAndLocation) {
  const struct {
    ErrorCode code;
    const char* message;
  } cases[] = {
      {5, "Illegal function call"},
      {6, "Overflow"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {24, "Device timeout"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {57, "Device I/O error"},
      {62, "Input past end of file"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {72, "Disk-media error"},
      {255, "Unprintable error"},
      // Numbers without a message of their own.
      {7, "Unprintable error"},
      {200, "Unprintable error"},
  };
  for (const auto& c : cases) {
    const std::string report = report_of(c.code);
    EXPECT_TRUE(
        std::regex_match(report, std::regex(std::string("\r\n") + c.message +
                                            " in module VEZ      at address " + location + "\r\n")))
        << c.code << ": " << report;
  }
}

TEST_F(ReportTextTest, StartUpAndLowLevelFailuresAreReportedByTheirTextsAlone) {
  const struct {
    ErrorCode code;
    const char* report;
  } cases[] = {
      {error::system_too_old, "\r\nRequires DOS 2.10 or later"},
      {error::out_of_memory, "\r\nOut of memory"},
      {error::stack_overflow, "\r\nrun-time error R6000\r\n- stack overflow\r\n"},
      {error::floating_point_not_loaded,
       "\r\nrun-time error R6002\r\n- floating point not loaded\r\n"},
      {error::integer_divide_by_zero, "\r\nrun-time error R6003\r\n- integer divide by 0\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(report_of(c.code), c.report) << c.code;
}

// Standard output fails with the errno at its first write; the run reports the device error on
// standard error, which is where a report goes that standard output cannot take.
TEST_F(ReportTextTest, AFailingStandardOutputReportsTheDeviceErrorOfItsErrno) {
  const struct {
    int errno_value;
    const char* message;
  } cases[] = {
      {EPIPE, "Device fault"},       {ENOSPC, "Device fault"},       {EFBIG, "Device fault"},
      {EDQUOT, "Device fault"},      {EACCES, "Permission denied"},  {EPERM, "Permission denied"},
      {ENXIO, "Device unavailable"}, {ENODEV, "Device unavailable"}, {EIO, "Device I/O error"},
      {EBADF, "Device I/O error"},   {EINVAL, "Device I/O error"},   {EAGAIN, "Device I/O error"},
  };
  for (const auto& c : cases) {
    test = TestDevices{};
    test.output.fail_with = c.errno_value;
    reset_run(test.devices());
    expect_run_end([] { write_standard_output("15300"); });
    EXPECT_TRUE(std::regex_match(
        test.error_output.bytes_written,
        std::regex(std::string(c.message) + " in module VEZ      at address " + location + "\n")))
        << c.errno_value << ": " << test.error_output.bytes_written;
  }
}

TEST(FailingLocation, NineCharactersUpperCaseHexWithLeadingZeros) {
  EXPECT_EQ(format_location({0x1000, 0x00AF}).text(), "1000:00AF");
  EXPECT_EQ(format_location({0x0000, 0x0000}).text(), "0000:0000");
  EXPECT_EQ(format_location({0xABCD, 0xEF01}).text(), "ABCD:EF01");
}

}  // namespace
