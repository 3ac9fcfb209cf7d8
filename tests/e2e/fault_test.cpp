// The real binary on hostile standard input and interrupted at its pauses: each run ends in
// order, with exit status 0, nothing on standard error, and the report the situation calls for.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "child_process.h"
#include "run_end_checks.h"

namespace {

using namespace std::string_literals;

const std::string prompt = " TRANSMIT FREQUENCY IN kHz? ";

bool ends_with(const std::string& text, std::string_view ending) {
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The runs that ring the bell thousands of times do it on SDL's silent audio driver: a test
// makes no noise, and a machine without a sound card adds no complaints of its audio library.
ChildOptions quiet(ChildOptions options = {}) {
  options.set_environment.emplace_back("SDL_AUDIODRIVER", "dummy");
  return options;
}

// The input comes from a file: a long transcript cannot fill a pipe that no one reads while
// the input is still being written.
ChildEnd run_quietly(std::string_view input) {
  // Its own file for each run: ctest runs the tests side by side.
  static int runs = 0;
  const std::string path = ::testing::TempDir() + "vez_fault_input_" + std::to_string(getpid()) +
                           "_" + std::to_string(++runs);
  {
    std::ofstream file(path, std::ios::binary);
    file.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  ChildOptions options;
  options.input = ChildOptions::Input::file;
  options.input_file = path;
  ChildProcess vez({VEZ_BINARY}, quiet(options));
  const ChildEnd end = vez.finish(20s);
  std::remove(path.c_str());
  return end;
}

// How a run through redirected input may end: one of its reports, or the farewell screen.
std::string ending_of(const std::string& transcript) {
  if (ends_with(transcript, "*Break*")) return "*Break*";
  if (ends_with(transcript, "Press Any Key To Continue? \r\n")) return "quit";
  return reported_message(transcript);
}

TEST(FaultTest, NulBytesRingTheBellAtThePromptAndEndAPause) {
  const struct {
    const char* what;
    std::string input;
    std::size_t bells;
    std::string shows;
    const char* ending;
  } cases[] = {
      // The NUL between the digits is no character of the entry; each pause takes one as its key.
      {"a run with NUL bytes",
       "1\0"
       "5300\r\0q\r\0"s,
       1, prompt + "\a15300\r\n", "quit"},
      {"NUL bytes only", std::string(4096, '\0'), 4096,
       prompt + std::string(4096, '\a') + "\r\nInput past end of file", "Input past end of file"},
  };
  for (const auto& c : cases) {
    const ChildEnd end = run_quietly(c.input);
    expect_ended_in_order(end, c.what);
    EXPECT_EQ(std::count(end.output.begin(), end.output.end(), '\a'), c.bells) << c.what;
    EXPECT_TRUE(holds(end.output, c.shows)) << c.what << "\n" << end.output;
    EXPECT_EQ(ending_of(end.output), c.ending) << c.what << "\n" << end.output;
  }
}

TEST(FaultTest, AMebibyteWithoutACarriageReturnStopsAtTheLengthLimitAndEndsAtItsEnd) {
  const ChildEnd end = run_quietly(std::string(1 << 20, '7'));
  expect_ended_in_order(end, "1 MiB of digits");
  EXPECT_EQ(reported_message(end.output), "Input past end of file");
  // Typed ahead, the digits come in batches of 16: the edit line took 15 of them (240
  // characters), and every later batch, which would pass 255, rang the bell. When the input
  // ended, the line's text reached the transcript, once, before the report.
  const std::size_t after_prompt = end.output.rfind(prompt) + prompt.size();
  const std::string rest = end.output.substr(after_prompt);
  const std::size_t text_start = rest.find_first_not_of('\a');
  EXPECT_EQ(rest.substr(text_start, 240 + 24),
            std::string(240, '7') + "\r\nInput past end of file");
  EXPECT_GT(std::count(rest.begin(), rest.end(), '\a'), 1000);
}

// Seeded random bytes: a run may end any legal way, always the same way for the same bytes.
TEST(FaultTest, RandomBinaryInputEndsWithAReportOrTheFarewell) {
  const std::string legal[] = {"*Break*", "quit", "Input past end of file", "Overflow",
                               "Type mismatch"};
  for (const bool with_break_byte : {true, false}) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      std::mt19937 random(seed);
      std::string input(64 * 1024, '\0');
      for (char& byte : input) {
        do {
          byte = static_cast<char>(random() & 0xFF);
        } while (!with_break_byte && byte == 3);
      }
      const std::string what =
          "seed " + std::to_string(seed) + (with_break_byte ? "" : " without byte 3");
      const ChildEnd end = run_quietly(input);
      expect_ended_in_order(end, what);
      EXPECT_NE(std::find(std::begin(legal), std::end(legal), ending_of(end.output)),
                std::end(legal))
          << what << "\n"
          << end.output.substr(end.output.size() - std::min<std::size_t>(end.output.size(), 400));
      EXPECT_EQ(run_quietly(input).output, end.output) << what;
    }
  }
}

TEST(FaultTest, StandardInputThatCannotBeReadIsADeviceError) {
  const struct {
    const char* what;
    ChildOptions::Input input;
    const char* file;
  } cases[] = {
      {"closed standard input", ChildOptions::Input::closed, ""},
      {"a directory as standard input", ChildOptions::Input::file, "/"},
  };
  for (const auto& c : cases) {
    ChildOptions options;
    options.input = c.input;
    options.input_file = c.file;
    ChildProcess vez({VEZ_BINARY}, quiet(options));
    const ChildEnd end = vez.finish(20s);
    expect_ended_in_order(end, c.what);
    EXPECT_TRUE(holds(end.output, prompt + "\r\nDevice I/O error in module")) << c.what;
    EXPECT_EQ(reported_message(end.output), "Device I/O error") << c.what << "\n" << end.output;
  }
}

TEST(FaultTest, InputFromAFileRunsLikeInputFromAPipe) {
  const ChildEnd from_file = run_quietly("15300\r h\r q\r ");
  expect_ended_in_order(from_file, "input from a file");
  EXPECT_EQ(ending_of(from_file.output), "quit");
  EXPECT_EQ(from_file.output, run_vez("15300\r h\r q\r ").output);
}

// Ctrl+C in the terminal (SIGINT) and byte 3 are the break at every pause, as at the prompt.
TEST(FaultTest, TheBreakAtEachPauseEndsTheRunThere) {
  const struct {
    const char* pause;
    const char* input;
    const char* prompt;
  } pauses[] = {
      {"result", "15300\r", " <<press any key to continue>>? "},
      {"help", "h\r", "Press any key to exit to main menu? "},
      {"farewell", "q\r", "Press Any Key To Continue? "},
  };
  for (const auto& p : pauses) {
    const std::string ending = std::string(p.prompt) + "*Break*";
    const ChildEnd by_byte = run_quietly(std::string(p.input) + "\x03");
    expect_ended_in_order(by_byte, std::string("byte 3 at the pause of ") + p.pause);
    EXPECT_TRUE(ends_with(by_byte.output, ending)) << p.pause << "\n" << by_byte.output;

    ChildProcess vez({VEZ_BINARY}, quiet());
    vez.send(p.input);
    ASSERT_TRUE(vez.await_output(p.prompt, 20s)) << p.pause;
    kill(vez.pid(), SIGINT);
    const ChildEnd by_signal = vez.finish(20s);
    expect_ended_in_order(by_signal, std::string("SIGINT at the pause of ") + p.pause);
    EXPECT_TRUE(ends_with(by_signal.output, ending)) << p.pause << "\n" << by_signal.output;
  }
}

}  // namespace
