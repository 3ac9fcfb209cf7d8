// Whole runs through redirected input: the transcript that standard output receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "base/display_state.h"
#include "base/error_code.h"
#include "calculator/calculator.h"
#include "display/display_record.h"
#include "frame/start_up.h"
#include "refusing_presenter.h"
#include "run_test.h"

namespace {

// The last line has no line end, because the echoed entry follows directly on the prompt; tests
// append the entry and its CR LF.
const std::string main_screen =
    "VER. 1.00\r\n"
    "HALF-WAVE AERIAL SIZING TOOL\r\n"
    "10/20/91\r\n"
    " What we will be doing here is calculating\r\n"
    " the length of wire needed to receive a \r\n"
    " a shortwave station based on the station's transmit frequency.\r\n"
    "Due to space limitations, some lengths are impractical.\r\n"
    "** This formula results in a half-wave antenna **.\r\n"
    "TAV Software\r\n"
    "Tarly, QM\r\n"
    "T\r\n"
    "A\r\n"
    "V\r\n"
    "Press Q to Quit or H for Help\r\n"
    " TRANSMIT FREQUENCY IN kHz? ";

// Both numbers are passed as text, so each test states the printed form it expects, such as
// 4.68E-25. The line end after the pause's prompt is included, since the key itself leaves nothing
// in the transcript.
std::string result_screen(const std::string& frequency, const std::string& wire_length) {
  return " " + frequency + " Khz was the frequency you entered\r\n" +
         " That frequeny would require a wire \r\n" + " " + wire_length + " feet in length.\r\n" +
         " <<press any key to continue>>? \r\n";
}

// Like the result screen, it ends with the line end that follows the pause's prompt.
const std::string help_screen =
    " Enter the frequency  of the station you desire to receive at the\r\n"
    " TRANSMIT FREQUENCY in kHz prompt\r\n"
    " Remember that rather than cutting an antenna for a specific band\r\n"
    " you would be better off to determine the center band of a particular\r\n"
    " band and use that for the base frequency.\r\n"
    " For example if you were wanting to listen to a frequency in the\r\n"
    " 19 meter band (15100kHz-15600kHz) figure the antenna for the\r\n"
    " frequency of 15300kHz.\r\n"
    "             468000\r\n"
    "          ------------\r\n"
    "    desired frequency in kHz\r\n"
    "Press any key to exit to main menu? \r\n";

// Shown after a quit entry; its pause takes one more key before the run ends.
const std::string farewell_screen =
    " Address your questions and comments to:\r\n"
    " Thomas A. Vance\r\n"
    " Post Office Box 1020\r\n"
    " Tarly, QM 20457-1020\r\n"
    "Press Any Key To Continue? \r\n";

class RedirectedRunTest : public RunTest {};

TEST_F(RedirectedRunTest, ResultsHelpARejectedFrequencyAndQuitting) {
  // Each lone blank answers a pause: after a result, the help and the farewell. The entry 0.5 has
  // none, because it leads straight back to the main screen.
  test.keyboard.type(
      "15300\r"
      " "
      "h\r"
      " "
      "1E30\r"
      " "
      "0.5\r"
      "Q\r"
      " ");
  EXPECT_EQ(run_program(test.devices(), run_calculator), 0);
  EXPECT_EQ(run_state().error_code, 0);
  // An empty queue shows that the run waited for as many keys as were typed; a skipped pause would
  // leave one behind.
  EXPECT_TRUE(test.keyboard.queue.empty());
  // Echoed entries follow their prompt; the pauses' keys are not echoed.
  const std::string expected = main_screen + "15300\r\n" + result_screen("15300", "30.58824") +
                               main_screen + "h\r\n" + help_screen +  //
                               main_screen + "1E30\r\n" + result_screen("1E+30", "4.68E-25") +
                               main_screen + "0.5\r\n" +  //
                               main_screen + "Q\r\n" + farewell_screen;
  EXPECT_EQ(test.output.bytes_written, expected);
}

// The reading is forgiving: blanks anywhere in a decimal number, after the exponent letter
// too, and whatever follows the number; the result screen shows what was read.
TEST_F(RedirectedRunTest, TheResultScreenShowsTheFrequencyAsItWasRead) {
  // The wire length is 468000 divided by the frequency: 468000 / 2000 = 234 and 468000 / 4000 =
  // 117. The letter d marks an exponent as E does, and &H3BBC is hexadecimal for 12288 + 2816 +
  // 176 + 12 = 15292.
  const struct {
    const char* typed;
    const char* frequency;
    const char* wire_length;
  } cases[] = {
      {"2E +3", "2000", "234"},        {"4 d 3", "4000", "117"},
      {"15 300", "15300", "30.58824"}, {"15.3 kHz", "15.3", "30588.23"},
      {"&H3BBC", "15292", "30.60424"}, {"1 5 6 0 0 kHz", "15600", "30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The captured output keeps growing from run to run, so it is emptied before each case.
    test.output.bytes_written.clear();
    // The first blank answers the result's pause, the second the farewell's.
    test.keyboard.type(std::string(c.typed) + "\r q\r ");
    EXPECT_EQ(run_program(test.devices(), run_calculator), 0);
    EXPECT_EQ(test.output.bytes_written, main_screen + c.typed + "\r\n" +
                                             result_screen(c.frequency, c.wire_length) +
                                             main_screen + "q\r\n" + farewell_screen);
  }
}

// The main loop itself accepts only the exact letter, so the blanks must be gone before the entry
// reaches it. The echo still shows them as typed.
TEST_F(RedirectedRunTest, AQuitLetterWithBlanksAroundItStillQuits) {
  test.keyboard.type("  q  \r ");
  EXPECT_EQ(run_program(test.devices(), run_calculator), 0);
  EXPECT_EQ(test.output.bytes_written, main_screen + "  q  \r\n" + farewell_screen);
}

// The largest single is about 3.4E38, so 1E39 is out of range with either sign. The run still
// returns 0; the failure shows in the run state's error code and in the report.
TEST_F(RedirectedRunTest, AFrequencyBeyondTheSingleRangeEndsTheRunWithOverflow) {
  for (const char* typed : {"1E39\r", "-1E39\r"}) {
    SCOPED_TRACE(typed);
    test.output.bytes_written.clear();
    test.keyboard.type(typed);
    EXPECT_EQ(run_program(test.devices(), run_calculator), 0);
    EXPECT_EQ(run_state().error_code, error::overflow);
    const std::string& transcript = test.output.bytes_written;
    // The match refers into the transcript's own characters, so the output must stay unchanged
    // until the location has been read from it.
    std::smatch report;
    ASSERT_TRUE(std::regex_search(transcript, report,
                                  std::regex("\r\n\r\nOverflow in module VEZ      at address "
                                             "([0-9A-F]{4}:[0-9A-F]{4})\r\n$")))
        << transcript;
    // The location is the loop's call inside the calculator's code.
    EXPECT_NE(report[1].str(), "1000:0000");
  }
}

// A display without the graphics mode refuses the main screen's mode set before anything is
// drawn; the report names the main screen's call.
TEST_F(RedirectedRunTest, ADisplayWithoutTheGraphicsModeEndsTheRunAtTheFirstMainScreen) {
  RefusingPresenter refusing;
  // A copy of the devices, in which only the presenter is replaced; the keyboard and output are
  // still the fixture's, so they can be checked after the run.
  Devices run_devices = test.devices();
  run_devices.presenter = &refusing;
  test.keyboard.type("15300\r");
  EXPECT_EQ(run_program(run_devices, run_calculator), 0);
  EXPECT_EQ(run_state().error_code, error::illegal_function_call);
  // Five digits and Enter are all still queued: the run ended before it read a key.
  EXPECT_EQ(test.keyboard.queue.size(), 6u);
  std::smatch report;
  const std::string& transcript = test.output.bytes_written;
  // The whole transcript has to match, not just a part of it, which proves that no screen text was
  // written before the report.
  ASSERT_TRUE(std::regex_match(transcript, report,
                               std::regex("\r\nIllegal function call in module VEZ      at "
                                          "address ([0-9A-F]{4}:[0-9A-F]{4})\r\n")))
      << transcript;
  EXPECT_NE(report[1].str(), "1000:0000");
  // Pixels of 0 on every page confirm that nothing was drawn.
  for (const Page& page : display_state().pages)
    EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](std::uint8_t a) { return a == 0; }));
}

// Redirected input that runs out at a pause ends the run there, without the closing wait.
TEST_F(RedirectedRunTest, InputThatRunsOutAtAPauseEndsTheRun) {
  // No blank follows the Enter, so the result's pause finds the queue empty.
  test.keyboard.type("15600\r");
  EXPECT_EQ(run_program(test.devices(), run_calculator), 0);
  EXPECT_EQ(run_state().error_code, error::input_past_end_of_file);
  const std::string& transcript = test.output.bytes_written;
  // Only the beginning is compared exactly; the end of the result and the start of the report are
  // searched for below, without the address that closes the report.
  const std::string shown =
      main_screen + "15600\r\n" + " 15600 Khz was the frequency you entered\r\n";
  EXPECT_EQ(transcript.substr(0, shown.size()), shown);
  // 468000 / 15600 is exactly 30. The prompt's line is ended before the report begins, even though
  // no key came.
  EXPECT_NE(transcript.find(" 30 feet in length.\r\n <<press any key to continue>>? \r\n"
                            "Input past end of file in module VEZ "),
            std::string::npos)
      << transcript;
}

}  // namespace
