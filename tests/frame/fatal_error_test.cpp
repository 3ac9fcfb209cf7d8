/*
 * Ends runs in each of the ways a failure can end them and checks what is written, where, and with
 * which exit status and error code. Ordinary errors give a full report with module and location,
 * start-up and low-level failures only their text, and a break only "*Break*". A test first resets
 * the run with its fake devices, then sets the run state it needs, triggers the ending inside
 * expect_run_end, and finally reads the captured output, the key counters or the page. The closing
 * wait, which needs both handles on a console, is followed through RecordingKeys.
 */
#include "base/run_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <regex>

#include "base/display_state.h"
#include "base/failing_location.h"
#include "display/console_output.h"
#include "display/display_record.h"
#include "display/screen_mode.h"
#include "display/text_cursor.h"
#include "page_reader.h"
#include "run_test.h"
#include "scripted_keys.h"

namespace {

// Stand-ins for calls from the calculator: the report names the return address into them.
VEZ_CALCULATOR_CODE void fail_here(ErrorCode code) {
  raise_fatal_error(code);
}
// Has the same body as fail_here on purpose: it supplies a second call site, whose location must
// differ from the first.
VEZ_CALCULATOR_CODE void fail_there(ErrorCode code) {
  raise_fatal_error(code);
}

// Returns the location, such as "1000:00AF", only when it closes the report together with its line
// end; otherwise an empty string, which callers must rule out before they take it apart.
std::string location_in(const std::string& report) {
  std::smatch match;
  const std::regex pattern(" at address ([0-9A-F]{4}:[0-9A-F]{4})\r\n$");
  return std::regex_search(report, match, pattern) ? match[1].str() : "";
}

// A keyboard that records whether waiting keys were dropped before the closing wait took one.
class RecordingKeys : public ScriptedKeys {
 public:
  using ScriptedKeys::ScriptedKeys;
  Take take(bool wait, KeyEvent& event) override {
    // Remembers the order of the two calls: a take that comes before discard_waiting leaves this
    // false, even if the keys are dropped later.
    taken_after_discard = discarded;
    ++takes;
    return ScriptedKeys::take(wait, event);
  }
  void discard_waiting() override {
    discarded = true;
    ScriptedKeys::discard_waiting();
  }
  bool discarded = false;
  bool taken_after_discard = false;
  int takes = 0;
};

class FatalErrorTest : public RunTest {
 protected:
  // Sets up a run in which the closing wait can happen. The redirection flags are set after
  // reset_run so that they hold for the new run whatever the reset leaves in them. Since the reset
  // starts the run anew, tests choose the screen mode and cursor only after this call.
  void run_with_consoles() {
    test.system.input_console = true;
    test.system.output_console = true;
    Devices d = test.devices();
    d.keyboard = &keys;
    reset_run(d);
    run_state().input_redirected = false;
    run_state().output_redirected = false;
  }
  // The devices hold a pointer to this member, so a test may assign a new RecordingKeys to it,
  // which also clears the counters, but it must outlive the run.
  RecordingKeys keys;
};

TEST_F(FatalErrorTest, FullReportNamesMessageModuleAndLocation) {
  const RunEnded ended = expect_run_end([] { fail_here(error::overflow); });
  EXPECT_EQ(ended.exit_status, 0);
  EXPECT_EQ(ended.error_code, error::overflow);
  const std::string& report = test.output.bytes_written;
  EXPECT_THAT(report, ::testing::MatchesRegex("\r\nOverflow in module VEZ      at address "
                                              "[0-9A-F]{4}:[0-9A-F]{4}\r\n"));
}

TEST_F(FatalErrorTest, NumberedErrorsUseTheirCatalogueTexts) {
  const struct {
    ErrorCode code;
    const char* text;
  } cases[] = {
      {5, "Illegal function call"}, {13, "Type mismatch"},      {62, "Input past end of file"},
      {25, "Device fault"},         {200, "Unprintable error"},
  };
  for (const auto& c : cases) {
    reset_run(test.devices());
    test.output.bytes_written.clear();
    expect_run_end([&] { fail_here(c.code); });
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the location that follows is left to other tests. Code 200 has no text of its own and
    // falls back to the general one.
    EXPECT_EQ(test.output.bytes_written.rfind(std::string("\r\n") + c.text + " in module ", 0), 0u)
        << c.text;
  }
}

TEST_F(FatalErrorTest, LocationIsStablePerCallSiteAndDiffersBetweenSites) {
  expect_run_end([] { fail_here(error::overflow); });
  const std::string first = location_in(test.output.bytes_written);
  reset_run(test.devices());
  test.output.bytes_written.clear();
  // Uses a different error at the same call site, which shows that the location depends on the
  // caller and not on the code.
  expect_run_end([] { fail_here(error::type_mismatch); });
  const std::string again = location_in(test.output.bytes_written);
  reset_run(test.devices());
  test.output.bytes_written.clear();
  expect_run_end([] { fail_there(error::overflow); });
  const std::string other = location_in(test.output.bytes_written);

  // Must stop the test when no location was found, because substr(5) below throws on an empty
  // string. For "1000:00AF" it yields the part after the colon, "00AF".
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_NE(first.substr(5), "0000") << "a call site inside the calculator is found";
}

TEST_F(FatalErrorTest, StartUpFailureWritesTheMessageAloneWithoutClosingWait) {
  // Both handles are consoles here, so a full report would wait for a key; that no key is taken is
  // therefore due to the kind of failure, not to redirection.
  run_with_consoles();
  const RunEnded ended = expect_run_end([] { raise_fatal_error(error::system_too_old); });
  EXPECT_EQ(ended.exit_status, 0);
  EXPECT_EQ(test.output.bytes_written, "\r\nRequires DOS 2.10 or later");
  EXPECT_EQ(keys.takes, 0);
  EXPECT_EQ(test.presenter.restored, 0) << "the display, never used, is left alone";
}

TEST_F(FatalErrorTest, LowLevelFailureEndsWithStatus255AndKeepsErrorCodeZero) {
  run_with_consoles();
  const RunEnded ended =
      expect_run_end([] { raise_fatal_error(error::floating_point_not_loaded); });
  EXPECT_EQ(ended.exit_status, 255);
  EXPECT_EQ(ended.error_code, 0);
  EXPECT_EQ(test.output.bytes_written,
            "\r\nrun-time error R6002\r\n- floating point not loaded\r\n");
  EXPECT_EQ(keys.takes, 0);
}

TEST_F(FatalErrorTest, TakenOverStateIsGivenBackOnEveryEnding) {
  // One code for each form of report: full, start-up text and low-level text. The fresh FakeSystem
  // in each round zeroes its counters, so a count of 1 means given back exactly once.
  for (ErrorCode code : {error::overflow, error::system_too_old, error::stack_overflow}) {
    FakeSystem& system = test.system;
    system = FakeSystem{};
    reset_run(test.devices());
    run_state().break_taken_over = true;
    run_state().signals_taken_over = true;
    expect_run_end([code] { raise_fatal_error(code); });
    EXPECT_EQ(system.break_restored, 1) << code;
    EXPECT_EQ(system.signals_restored, 1) << code;
  }
}

TEST_F(FatalErrorTest, ClosingWaitOnlyWhenNeitherHandleIsRedirected) {
  const struct {
    bool input_console, output_console, waits;
  } cases[] = {
      {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const auto& c : cases) {
    // New keys for each round, as the counters and the discarded flag would otherwise carry over
    // from the round before.
    keys = RecordingKeys("xy");
    test.output.bytes_written.clear();
    reset_run(test.devices());
    Devices d = test.devices();
    d.keyboard = &keys;
    reset_run(d);
    run_state().input_redirected = !c.input_console;
    run_state().output_redirected = !c.output_console;
    expect_run_end([] { fail_here(error::overflow); });
    const bool waited = test.output.bytes_written.find("\r\nHit any key to return to system\r\n") !=
                        std::string::npos;
    EXPECT_EQ(waited, c.waits) << c.input_console << c.output_console;
    EXPECT_EQ(keys.takes, c.waits ? 1 : 0);
    if (c.waits) {
      EXPECT_TRUE(keys.taken_after_discard) << "keys typed before the wait do not count";
    }
  }
}

TEST_F(FatalErrorTest, BreakWritesBreakTextAtTheCursorThenWaits) {
  run_with_consoles();
  const RunEnded ended = expect_run_end([] { report_break(); });
  EXPECT_EQ(ended.exit_status, 0);
  EXPECT_EQ(ended.error_code, error::break_key);
  // The break text has no line end before it, unlike the other reports, because it continues the
  // line the cursor is on. The line end after it belongs to the closing wait.
  EXPECT_EQ(test.output.bytes_written, "*Break*\r\nHit any key to return to system\r\n");
  EXPECT_TRUE(keys.discarded);
}

TEST_F(FatalErrorTest, FailingStandardOutputStillEndsInOrder) {
  test.output.fail_with = EPIPE;
  const RunEnded ended = expect_run_end([] { write_standard_output("lost"); });
  EXPECT_EQ(ended.exit_status, 0);
  EXPECT_EQ(ended.error_code, error::device_fault);
}

// A report that standard output cannot take goes to standard error as lines of its own; one
// that it takes does not.
TEST_F(FatalErrorTest, AReportThatStandardOutputCannotTakeGoesToStandardError) {
  const struct {
    const char* report;
    void (*make)();
    int output_fails_with;
    int exit_status;
    // Matched against the whole of standard error, so the empty pattern in the last case demands
    // that nothing was written there. The line ends are plain "\n" and the leading "\r\n" of the
    // standard output form is absent.
    const char* standard_error;  // a pattern
  } cases[] = {
      {"a full report", [] { fail_here(error::overflow); }, ENOSPC, 0,
       "Overflow in module VEZ      at address [0-9A-F]{4}:[0-9A-F]{4}\n"},
      {"the device error of standard output itself", [] { write_standard_output("lost"); }, EPIPE,
       0, "Device fault in module VEZ      at address [0-9A-F]{4}:[0-9A-F]{4}\n"},
      {"the break", [] { report_break(); }, EBADF, 0, "\\*Break\\*\n"},
      {"a start-up failure", [] { raise_fatal_error(error::system_too_old); }, EIO, 0,
       "Requires DOS 2.10 or later\n"},
      {"a low-level failure", [] { raise_fatal_error(error::floating_point_not_loaded); }, EIO, 255,
       "run-time error R6002\n- floating point not loaded\n"},
      {"a full report standard output takes", [] { fail_here(error::overflow); }, 0, 0, ""},
  };
  for (const auto& c : cases) {
    // Both captures are replaced before the reset, so that neither text nor a failure setting from
    // the previous case remains.
    test.output = CapturedOutput{};
    test.error_output = CapturedOutput{};
    test.output.fail_with = c.output_fails_with;
    reset_run(test.devices());
    const RunEnded ended = expect_run_end(c.make);
    EXPECT_EQ(ended.exit_status, c.exit_status) << c.report;
    EXPECT_TRUE(std::regex_match(test.error_output.bytes_written, std::regex(c.standard_error)))
        << c.report << ": " << test.error_output.bytes_written;
  }
}

TEST_F(FatalErrorTest, SecondErrorWhileEndingDoesNotReportAgain) {
  // A non-zero error code marks a run that is already ending. The second error must then keep the
  // first code and write nothing, or a failure during the ending could start another report.
  run_state().error_code = error::overflow;
  const RunEnded ended = expect_run_end([] { fail_here(error::type_mismatch); });
  EXPECT_EQ(ended.error_code, error::overflow);
  EXPECT_TRUE(test.output.bytes_written.empty());
}

// The cells of a row as characters, recognised by their glyphs in any attribute.
std::string row_text(int row) {
  const DisplayState& state = display_state();
  const std::string text = ::row_text(state.pages[state.visual_page], row, {0, 0, true}, 1,
                                      text_columns, '?', GlyphCodes::printable);
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

TEST_F(FatalErrorTest, ReportOnTheGraphicsPageLeavesOneRowBeforeTheClosingWait) {
  run_with_consoles();
  set_screen_mode(9, 1, 1);
  // The report's leading line end leaves row 17 blank and puts the text on row 18. Its closing
  // line end leads to row 19, and the one that opens the closing wait leaves that row blank and
  // puts the wait's text on row 20.
  set_cursor(17, 1);  // where line entry leaves the cursor after a prompt on row 16
  expect_run_end([] { fail_here(error::overflow); });
  EXPECT_EQ(row_text(17), "");
  EXPECT_THAT(row_text(18), ::testing::MatchesRegex(
                                "Overflow in module VEZ      at address [0-9A-F]{4}:[0-9A-F]{4}"));
  EXPECT_EQ(row_text(19), "");
  EXPECT_EQ(row_text(20), "Hit any key to return to system");
  EXPECT_EQ(display_state().mode, start_text_mode) << "the start text screen is back";
  EXPECT_EQ(test.presenter.restored, 1);
}

// Once its text is shown, the closing wait lets a short delay pass before it drops the keys
// that wait: a key still coming from the typing that ended the run does not end it.
TEST_F(FatalErrorTest, AKeyTypedInTheClosingWaitsDelayDoesNotEndIt) {
  keys = RecordingKeys();
  keys.pause();
  keys.type("k");
  run_with_consoles();
  set_screen_mode(9, 1, 1);
  set_cursor(17, 1);
  bool shown_meanwhile = false;
  // Called while the fake system lets the delay pass. It checks that the text is already presented
  // and the display not yet restored, then puts "d" in front of the scripted pause and the "k".
  test.system.meanwhile = [&] {
    shown_meanwhile = test.presenter.presented_frames > 0 && test.presenter.restored == 0 &&
                      row_text(20) == "Hit any key to return to system";
    keys.queue.push_front({ScriptedKeys::Step::Kind::event, KeyEvent::character('d'), {}});
  };
  expect_run_end([] { fail_here(error::overflow); });
  EXPECT_TRUE(shown_meanwhile) << "the closing wait stands on the page while the delay passes";
  ASSERT_EQ(test.system.time_passed.size(), 1u);
  EXPECT_GE(test.system.time_passed[0], std::chrono::milliseconds(100)) << "a delay to notice";
  EXPECT_LE(test.system.time_passed[0], std::chrono::milliseconds(500)) << "a short one";
  // If the keys were dropped before the delay, "d" would end the wait and "k" would still be
  // queued. An empty queue shows that "d" was discarded and "k" taken.
  EXPECT_TRUE(keys.queue.empty()) << "the key typed in the delay ended the wait";
}

}  // namespace
