// The real binary with redirected standard input: what its transcript says and how it ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "child_process.h"
#include "run_end_checks.h"

namespace {

TEST(TranscriptTest, NormalRunShowsEachScreenAsLinesAndEndsWithoutAReport) {
  // The frequency, the result's pause, help, its pause, quit, the farewell pause.
  const ChildEnd end = run_vez("15300\r h\r q\r ");
  expect_ended_in_order(end);
  for (const char* line : {
           " TRANSMIT FREQUENCY IN kHz? 15300\r\n",
           " 15300 Khz was the frequency you entered\r\n",
           " That frequeny would require a wire \r\n",
           " 30.58824 feet in length.\r\n",
           " <<press any key to continue>>? \r\n",
           " TRANSMIT FREQUENCY IN kHz? h\r\n",
           "             468000\r\n",
           "Press any key to exit to main menu? \r\n",
           " TRANSMIT FREQUENCY IN kHz? q\r\n",
           " Address your questions and comments to:\r\n",
           "Press Any Key To Continue? \r\n",
       })
    EXPECT_TRUE(holds(end.output, line)) << line << "\nin:\n" << end.output;
  EXPECT_FALSE(holds(end.output, " in module VEZ"));
  // The screens come in order: the help screen only after the result.
  EXPECT_LT(end.output.find("feet in length."), end.output.find("468000"));
  EXPECT_LT(end.output.find("468000"), end.output.find("Address your questions"));
}

TEST(TranscriptTest, RedirectedInputThatEndsEndsTheRunWithItsReport) {
  const struct {
    const char* where;
    const char* input;
    const char* last_line;
  } cases[] = {
      {"at the prompt, nothing typed", "", " TRANSMIT FREQUENCY IN kHz? "},
      // What was typed stays in the transcript, before the report.
      {"at the prompt, in the middle of a number", "153", " TRANSMIT FREQUENCY IN kHz? 153"},
      {"at the result's pause", "15300\r", " <<press any key to continue>>? "},
      {"at the help screen's pause", "H\r", "Press any key to exit to main menu? "},
  };
  for (const auto& c : cases) {
    const ChildEnd end = run_vez(c.input);
    expect_ended_in_order(end);
    EXPECT_EQ(reported_message(end.output), "Input past end of file") << c.where << "\n"
                                                                      << end.output;
    EXPECT_TRUE(holds(end.output, std::string(c.last_line) + "\r\nInput past end of file"))
        << c.where << "\n"
        << end.output;
  }
}

TEST(TranscriptTest, ByteThreeBreaksAtThePromptAndAtAPause) {
  const struct {
    const char* where;
    const char* input;
    const char* ending;
  } cases[] = {
      {"at an empty prompt", "\x03", " TRANSMIT FREQUENCY IN kHz? *Break*"},
      {"after typing", "42\x03", " TRANSMIT FREQUENCY IN kHz? 42*Break*"},
      {"at the result's pause", "15300\r\x03", " <<press any key to continue>>? *Break*"},
  };
  for (const auto& c : cases) {
    const ChildEnd end = run_vez(c.input);
    expect_ended_in_order(end);
    const std::string ending = c.ending;
    ASSERT_GE(end.output.size(), ending.size()) << c.where;
    // Nothing follows the break report, not even a line end.
    EXPECT_EQ(end.output.substr(end.output.size() - ending.size()), ending) << c.where << "\n"
                                                                            << end.output;
  }
}

TEST(TranscriptTest, NumbersTheSystemCannotTakeEndTheRunWithTheirReport) {
  const struct {
    const char* input;
    const char* message;
  } cases[] = {
      {"1E39\r", "Overflow"},
      {"-1E39\r", "Overflow"},
      {"40000%\r", "Type mismatch"},
  };
  for (const auto& c : cases) {
    const ChildEnd end = run_vez(c.input);
    expect_ended_in_order(end);
    EXPECT_EQ(reported_message(end.output), c.message) << c.input << "\n" << end.output;
    EXPECT_FALSE(holds(end.output, "feet in length")) << c.input;
  }
}

TEST(TranscriptTest, TheFailingLocationIsTheSameInEveryRun) {
  const ChildEnd first = run_vez("1E39\r");
  const ChildEnd second = run_vez("1E39\r");
  ASSERT_EQ(reported_message(first.output), "Overflow");
  EXPECT_EQ(first.output, second.output);
}

// Headless, the page is seen nowhere: a terminal on standard output shows the transcript, and
// the report in its place after it.
TEST(TranscriptTest, AHeadlessRunAtATerminalShowsItsTranscriptThere) {
  const struct {
    const char* input;
    std::vector<const char*> shown;
  } cases[] = {
      {"15300\r \rq\r \r",
       {" TRANSMIT FREQUENCY IN kHz? 15300\n", " 30.58824 feet in length.\n",
        " <<press any key to continue>>? \n", " TRANSMIT FREQUENCY IN kHz? \n",
        " TRANSMIT FREQUENCY IN kHz? q\n", "Press Any Key To Continue? \n"}},
      {"1E39\r", {" TRANSMIT FREQUENCY IN kHz? 1E39\n\nOverflow in module VEZ      at address "}},
  };
  for (const auto& c : cases) {
    ChildProcess vez({VEZ_BINARY}, {.output = ChildOptions::Output::terminal});
    vez.send(c.input);
    vez.close_input();
    ChildEnd end = vez.finish(20s);
    expect_ended_in_order(end);
    EXPECT_EQ(end.terminal_after, end.terminal_before);
    // The terminal itself turns each line feed into CR LF.
    std::erase(end.output, '\r');
    std::size_t from = 0;
    for (const char* line : c.shown) {
      const std::size_t at = end.output.find(line, from);
      EXPECT_NE(at, std::string::npos) << line << "\nafter " << from << " in:\n" << end.output;
      from = at == std::string::npos ? from : at + 1;
    }
  }
}

// Each process of the same build names the same location for a call site, and each call site
// its own.
TEST(TranscriptTest, EachCallSiteReportsItsOwnLocationInEveryRun) {
  const struct {
    const char* call;
    const char* input;
  } cases[] = {
      {"the prompt", ""},
      {"the result's pause", "15300\r"},
      {"the help screen's pause", "h\r"},
      {"the farewell screen's pause", "q\r"},
      {"narrowing the frequency", "1E39\r"},
  };
  static const std::regex location(" at address ([0-9A-F]{4}:[0-9A-F]{4})\r\n$");
  std::map<std::string, std::string> call_at_location;
  for (const auto& c : cases) {
    std::string found[2];
    for (std::string& run : found) {
      const ChildEnd end = run_vez(c.input);
      expect_ended_in_order(end);
      std::smatch match;
      ASSERT_TRUE(std::regex_search(end.output, match, location)) << c.call << "\n" << end.output;
      run = match[1].str();
    }
    EXPECT_EQ(found[0], found[1]) << c.call;
    const auto [other, fresh] = call_at_location.emplace(found[0], c.call);
    EXPECT_TRUE(fresh) << c.call << " reports " << found[0] << " as " << other->second << " does";
  }
}

// A signal found ignored when the run began (nohup's SIGHUP, the SIGINT of a script's
// background job) passes the run by: it goes on to the farewell screen.
TEST(TranscriptTest, SignalsAtThePromptEndTheRunInOrder) {
  const struct {
    int signal_number;
    bool ignored;
    const char* ending;  // of the transcript
  } cases[] = {
      {SIGTERM, false, " TRANSMIT FREQUENCY IN kHz? "},
      {SIGHUP, false, " TRANSMIT FREQUENCY IN kHz? "},
      {SIGINT, false, " TRANSMIT FREQUENCY IN kHz? *Break*"},
      {SIGTERM, true, "\r\nPress Any Key To Continue? \r\n"},
      {SIGHUP, true, "\r\nPress Any Key To Continue? \r\n"},
      {SIGINT, true, "\r\nPress Any Key To Continue? \r\n"},
  };
  for (const auto& c : cases) {
    ChildOptions options;
    if (c.ignored) options.ignored_signals = {c.signal_number};
    ChildProcess vez({VEZ_BINARY}, options);
    ASSERT_TRUE(vez.await_output(" TRANSMIT FREQUENCY IN kHz? ", 20s));
    kill(vez.pid(), c.signal_number);
    vez.send("q\r ");
    const ChildEnd end = vez.finish(20s);
    expect_ended_in_order(end);
    const std::string ending = c.ending;
    ASSERT_GE(end.output.size(), ending.size());
    EXPECT_EQ(end.output.substr(end.output.size() - ending.size()), ending)
        << "signal " << c.signal_number << (c.ignored ? " found ignored\n" : "\n")
        << end.output;
  }
}

// The run ends at the first write, and its report, which standard output cannot take either,
// is not lost: its line goes to standard error.
TEST(TranscriptTest, AStandardOutputThatCannotBeWrittenEndsTheRunWithItsReportOnStandardError) {
  for (const UnwritableOutput& c : unwritable_outputs()) {
    ChildProcess vez({VEZ_BINARY}, {.output = c.output});
    vez.send("15300\r h\r q\r ");
    vez.close_input();
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out) << c.output_is;
    EXPECT_TRUE(end.exited) << c.output_is << ": killed by signal " << end.signal;
    EXPECT_EQ(end.exit_status, 0) << c.output_is;
    EXPECT_TRUE(is_report_line(end.errors, c.message)) << c.output_is << ": " << end.errors;
  }
}

}  // namespace
