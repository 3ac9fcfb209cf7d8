// The failing location of a report names the calculator's own call that failed: each call site
// of an operation that can fail has its address, the same in every run.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <regex>
#include <string>

#include "base/error_code.h"
#include "base/run_state.h"
#include "calculator/calculator.h"
#include "frame/start_up.h"
#include "refusing_presenter.h"
#include "run_test.h"

namespace {

// Standard output that fails once, at the write that completes the given text, as a device
// that fills up right there would; the report after it is taken again.
class OutputFailingAt : public CapturedOutput {
 public:
  int write(std::string_view bytes) override {
    bytes_written.append(bytes);
    if (failed || fail_at.empty() || !bytes_written.ends_with(fail_at)) return 0;
    failed = true;
    return ENOSPC;
  }
  std::string fail_at;
  bool failed = false;
};

struct CallSite {
  const char* call;
  const char* typed;
  const char* fail_at;  // the text whose writing fails, or "" for output that never fails
  bool refuse_mode;
  ErrorCode error;
  const char* same_call_as;  // another row that fails at the same call site, or nullptr
};

// Each run fails at one call: its input ends, its entry cannot be taken, its mode is refused,
// or its output fails while that call writes.
const CallSite call_sites[] = {
    {"the main screen's mode set", "15300\r", "", true, error::illegal_function_call, nullptr},
    {"the main screen's title", "", "HALF-WAVE AERIAL SIZING TOOL", false, error::device_fault,
     nullptr},
    {"the main screen's line entry", "", "", false, error::input_past_end_of_file, nullptr},
    {"the line entry of a later main screen", "0\r", "", false, error::input_past_end_of_file,
     "the main screen's line entry"},
    {"reading a number too large for a double", "1E400\r", "", false, error::overflow, nullptr},
    {"reading a suffix the value does not meet", "40000%\r", "", false, error::type_mismatch,
     "reading a number too large for a double"},
    {"narrowing to a single", "1E39\r", "", false, error::overflow, nullptr},
    {"the result screen's frequency", "15300\r", " 15300 ", false, error::device_fault, nullptr},
    {"the result screen's text line", "15300\r", " That frequeny would require a wire ", false,
     error::device_fault, nullptr},
    {"the result screen's wire length", "15300\r", " 30.58824 ", false, error::device_fault,
     nullptr},
    {"the result screen's pause", "15300\r", "", false, error::input_past_end_of_file, nullptr},
    {"the help screen's pause", "h\r", "", false, error::input_past_end_of_file, nullptr},
    {"the farewell screen's pause", "q\r", "", false, error::input_past_end_of_file, nullptr},
};

class FailingLocationTest : public RunTest {
 protected:
  // The location the run's report names, or "" when the run did not end with the site's error.
  std::string location_of_run(const CallSite& site) {
    OutputFailingAt output;
    output.fail_at = site.fail_at;
    RefusingPresenter refusing;
    Devices run_devices = test.devices();
    run_devices.output = &output;
    if (site.refuse_mode) run_devices.presenter = &refusing;
    test.keyboard.queue.clear();
    test.keyboard.type(site.typed);
    EXPECT_EQ(run_program(run_devices, run_calculator), 0) << site.call;
    EXPECT_EQ(run_state().error_code, site.error) << site.call;
    static const std::regex report(" in module VEZ      at address ([0-9A-F]{4}:[0-9A-F]{4})\r\n$");
    std::smatch match;
    if (!std::regex_search(output.bytes_written, match, report)) {
      ADD_FAILURE() << site.call << ": no full report in\n" << output.bytes_written;
      return "";
    }
    return match[1].str();
  }
};

TEST_F(FailingLocationTest, EachCallSiteHasItsOwnLocationTheSameInEveryRun) {
  std::map<std::string, std::string> location_of_call;  // call site -> location
  std::map<std::string, std::string> call_at_location;  // location -> call site
  for (const CallSite& site : call_sites) {
    const std::string location = location_of_run(site);
    EXPECT_EQ(location_of_run(site), location) << site.call << ": the same in a second run";
    EXPECT_NE(location.substr(5), "0000") << site.call << ": found inside the calculator";
    const std::string call = site.same_call_as ? site.same_call_as : site.call;
    if (site.same_call_as) {
      EXPECT_EQ(location, location_of_call[call]) << site.call << " and " << call;
    } else {
      location_of_call[call] = location;
      const auto [other, fresh] = call_at_location.emplace(location, call);
      EXPECT_TRUE(fresh) << site.call << " reports " << location << " as " << other->second
                         << " does";
    }
  }
}

}  // namespace
