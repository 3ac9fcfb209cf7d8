// The main loop against substitute screens that record their calls and return scripted entries.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/error_code.h"
#include "calculator/calculator.h"
#include "run_test.h"

namespace {

// Nine significant digits name every single exactly.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

class RecordingScreens : public Screens {
 public:
  explicit RecordingScreens(std::vector<Text> entries) : entries_(std::move(entries)) {}

  Text show_main_screen() override {
    calls.push_back("main");
    if (next_ == entries_.size()) {
      ADD_FAILURE() << "the loop asked for more entries than were scripted";
      return "Q";
    }
    return entries_[next_++];
  }
  void show_result_screen(float frequency, float wire_length) override {
    calls.push_back("result " + number(frequency) + " " + number(wire_length));
  }
  void show_help_screen() override { calls.push_back("help"); }
  void show_farewell_screen() override { calls.push_back("farewell"); }

  std::vector<std::string> calls;

 private:
  std::vector<Text> entries_;
  std::size_t next_ = 0;
};

using Calls = std::vector<std::string>;

class MainLoopTest : public RunTest {};

TEST_F(MainLoopTest, EachEntryLeadsToItsScreen) {
  struct Case {
    std::vector<Text> entries;
    Calls calls;
  };
  // The wire lengths are the singles nearest to the exact quotients.
  const std::vector<Case> cases = {
      {{"15300", "Q"}, {"main", "result 15300 30.5882359", "main", "farewell"}},
      {{"1", "Q"}, {"main", "result 1 468000", "main", "farewell"}},
      {{"15100", "Q"}, {"main", "result 15100 30.9933777", "main", "farewell"}},
      {{"15600", "Q"}, {"main", "result 15600 30", "main", "farewell"}},
      {{"1E30", "Q"}, {"main", "result 1.00000002e+30 4.68000015e-25", "main", "farewell"}},
      {{"3.4028235E38", "Q"}, {"main", "result 3.40282347e+38 1.37532848e-33", "main", "farewell"}},
      // 0.99999998 narrows to exactly 1, 0.99999997 to the single below it.
      {{"0.99999998", "Q"}, {"main", "result 1 468000", "main", "farewell"}},
      {{"0.99999997", "Q"}, {"main", "main", "farewell"}},
      {{"0.999", "Q"}, {"main", "main", "farewell"}},
      {{"0.5", "Q"}, {"main", "main", "farewell"}},
      {{"", "Q"}, {"main", "main", "farewell"}},
      {{"abc", "Q"}, {"main", "main", "farewell"}},
      {{"-6000", "Q"}, {"main", "main", "farewell"}},
      // Only the exact one-letter texts are commands; everything else is read as a number.
      {{"quit", "Quit", "qq", "q ", " Q", "help", "Q"},
       {"main", "main", "main", "main", "main", "main", "main", "farewell"}},
      {{"Q", "15300"}, {"main", "farewell"}},
      {{"q", "15300"}, {"main", "farewell"}},
      {{"h", "Q"}, {"main", "help", "main", "farewell"}},
      {{"15300", "H", "q"},
       {"main", "result 15300 30.5882359", "main", "help", "main", "farewell"}},
      // Nothing carries over from one pass to the next.
      {{"15300", "0.5", "15300", "Q"},
       {"main", "result 15300 30.5882359", "main", "main", "result 15300 30.5882359", "main",
        "farewell"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.entries));
    RecordingScreens screens(c.entries);
    run_calculator(screens);
    EXPECT_EQ(screens.calls, c.calls);
  }
}

TEST_F(MainLoopTest, AValueTheReadingCannotTakeEndsTheRunAtTheFirstEntry) {
  struct Case {
    Text entry;
    ErrorCode error;
  };
  // Beyond the single range of either sign: the narrowing ends the run before the comparison.
  const std::vector<Case> cases = {
      {"1E39", error::overflow},
      {"-1E39", error::overflow},
      {"1E400", error::overflow},
      {"1.5%", error::type_mismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    reset_run(test.devices());
    RecordingScreens screens({c.entry, "Q"});
    const RunEnded ended = expect_run_end([&] { run_calculator(screens); });
    EXPECT_EQ(ended.exit_status, 0);
    EXPECT_EQ(ended.error_code, c.error);
    EXPECT_EQ(screens.calls, Calls{"main"});
  }
}

// The report names the step of the loop that failed: the failures of the reading and of the
// narrowing are raised at two different places in the calculator's code.
TEST_F(MainLoopTest, TheReportNamesTheCallOfTheLoopThatFailed) {
  auto location_of_failure = [this](const Text& entry) {
    reset_run(test.devices());
    test.output.bytes_written.clear();
    RecordingScreens screens({entry});
    expect_run_end([&] { run_calculator(screens); });
    const std::string& report = test.output.bytes_written;
    const auto at = report.find(" at address ");
    EXPECT_NE(at, std::string::npos) << report;
    return at == std::string::npos ? std::string() : report.substr(at + 12, 9);
  };
  const std::string when_read = location_of_failure("1E400");
  const std::string when_narrowed = location_of_failure("1E39");
  EXPECT_EQ(when_read, location_of_failure("1E401"));
  EXPECT_NE(when_read, when_narrowed);
  // Neither is the location given when no calculator code is on the stack.
  EXPECT_NE(when_read, "1000:0000");
  EXPECT_NE(when_narrowed, "1000:0000");
}

}  // namespace
