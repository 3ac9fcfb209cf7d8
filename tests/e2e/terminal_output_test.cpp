// The real binary with standard input redirected and standard output on a terminal: a report
// ends the run at once, with no closing wait, whether more input could follow or not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "child_process.h"

namespace {

struct EndingCase {
  const char* name;
  const char* input;
  const char* report;
};

const EndingCase endings[] = {
    {"overflow", "1E39\r", "\r\nOverflow in module VEZ      at address "},
    {"type mismatch", "40000%\r", "\r\nType mismatch in module VEZ      at address "},
    {"break", "15\x03", "*Break*"},
};

void expect_report_without_closing_wait(const ChildEnd& end, const EndingCase& ending) {
  EXPECT_FALSE(end.timed_out) << "the run waited";
  EXPECT_TRUE(end.exited) << "killed by signal " << end.signal;
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_NE(end.output.find(ending.report), std::string::npos) << end.output;
  EXPECT_EQ(end.output.find("Hit any key"), std::string::npos) << end.output;
  EXPECT_EQ(end.terminal_after, end.terminal_before) << "the terminal is left as it was";
}

// The pipe stays open: a closing wait would block on it for good.
TEST(TerminalOutputTest, InputFromAnOpenPipeReportsAndEndsWithoutWaiting) {
  for (const EndingCase& ending : endings) {
    SCOPED_TRACE(ending.name);
    ChildOptions options;
    options.input = ChildOptions::Input::pipe;
    options.output = ChildOptions::Output::terminal;
    ChildProcess vez({VEZ_BINARY}, options);
    vez.send(ending.input);
    expect_report_without_closing_wait(vez.finish(20s), ending);
  }
}

// The file holds one more key: a closing wait would take it and say so.
TEST(TerminalOutputTest, InputFromAFileReportsAndEndsWithoutTakingTheKeyAfter) {
  for (const EndingCase& ending : endings) {
    SCOPED_TRACE(ending.name);
    ChildOptions options;
    options.input = ChildOptions::Input::file;
    // Its own file for each test program: two builds may run their tests side by side.
    options.input_file =
        ::testing::TempDir() + "vez_terminal_output_input_" + std::to_string(getpid());
    std::ofstream(options.input_file, std::ios::binary) << ending.input << "x";
    options.output = ChildOptions::Output::terminal;
    ChildProcess vez({VEZ_BINARY}, options);
    const ChildEnd end = vez.finish(20s);
    std::remove(options.input_file.c_str());
    expect_report_without_closing_wait(end, ending);
  }
}

}  // namespace

// The transcript's BEL rings the terminal; a tone of the program's own as well would make one
// bell sound twice. SDL's disk driver would write any tone played to the named file.
TEST(TerminalOutputTest, ABellRingsOnceThroughTheTerminal) {
  const std::string id = std::to_string(getpid());
  const std::string input_file = ::testing::TempDir() + "vez_terminal_bell_input_" + id;
  const std::string tone_file = ::testing::TempDir() + "vez_terminal_bell_tone_" + id;
  std::ofstream(input_file, std::ios::binary) << "\x07q\r \r";
  std::remove(tone_file.c_str());
  ChildOptions options;
  options.input = ChildOptions::Input::file;
  options.input_file = input_file;
  options.output = ChildOptions::Output::terminal;
  options.set_environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", tone_file}};
  ChildProcess vez({VEZ_BINARY}, options);
  const ChildEnd end = vez.finish(20s);
  std::remove(input_file.c_str());
  const bool tone_played = access(tone_file.c_str(), F_OK) == 0;
  std::remove(tone_file.c_str());
  EXPECT_TRUE(end.exited && end.exit_status == 0) << end.output << end.errors;
  EXPECT_EQ(std::count(end.output.begin(), end.output.end(), '\a'), 1) << end.output;
  EXPECT_FALSE(tone_played) << "the bell also played a tone";
}
