// The real binary at a terminal where no window can be opened.
#include <gtest/gtest.h>
#include <termios.h>

#include <thread>

#include "child_process.h"

namespace {

ChildOptions at_a_terminal_without_display(ChildOptions::Output output) {
  ChildOptions options;
  options.input = ChildOptions::Input::terminal;
  options.output = output;
  options.set_environment = {{"SDL_VIDEODRIVER", "x11"}};
  options.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY"};
  return options;
}

constexpr const char* no_display_line = "vez: no graphics display was found";

TEST(ConsoleTest, WithoutAWindowModeNineIsRefusedAndTheRunEndsWithItsReport) {
  ChildProcess vez({VEZ_BINARY}, at_a_terminal_without_display(ChildOptions::Output::pipe));
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.errors.rfind(no_display_line, 0), 0u) << end.errors;
  EXPECT_EQ(end.errors.find('\n'), end.errors.size() - 1) << "one line: " << end.errors;
  // Standard output is redirected: the report goes there, and no closing wait follows.
  EXPECT_NE(end.output.find("\r\nIllegal function call in module VEZ      at address "),
            std::string::npos)
      << end.output;
  EXPECT_EQ(end.output.find("Hit any key"), std::string::npos);
}

TEST(ConsoleTest, OnATerminalTheClosingWaitTakesAKeyFromIt) {
  ChildProcess vez({VEZ_BINARY}, at_a_terminal_without_display(ChildOptions::Output::terminal));
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).output;
  // Keys typed before the wait begins are discarded: type once the terminal is raw.
  termios settings{};
  for (int tries = 0; tries < 1000; ++tries) {
    ASSERT_EQ(tcgetattr(vez.terminal(), &settings), 0);
    if ((settings.c_lflag & ECHO) == 0) break;
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(settings.c_lflag & (ECHO | ICANON), 0u);
  vez.send("x");
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_NE(end.output.find("Illegal function call in module VEZ"), std::string::npos);
  // The terminal shows the report and the wait, nothing else; the key is not echoed. (The
  // terminal itself turns each line feed into CR LF.)
  std::string shown = end.output.substr(end.output.find("Hit any key to return to system"));
  std::erase(shown, '\r');
  EXPECT_EQ(shown, "Hit any key to return to system\n");
  EXPECT_EQ(end.output.find("\x1b"), std::string::npos) << "no terminal control sequences";
  // The terminal is as it was.
  ASSERT_EQ(tcgetattr(vez.terminal(), &settings), 0);
  EXPECT_EQ(settings.c_lflag & (ECHO | ICANON), static_cast<tcflag_t>(ECHO | ICANON));
}

TEST(ConsoleTest, InTheWindowAsTheConsoleWithoutAWindowTheRunEndsWithoutAWait) {
  // Nothing of the run reaches the terminal, so no wait for a key may happen there unseen.
  ChildProcess vez({VEZ_BINARY, "--window"},
                   at_a_terminal_without_display(ChildOptions::Output::terminal));
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.errors.rfind(no_display_line, 0), 0u) << end.errors;
  EXPECT_EQ(end.output, "");
}

}  // namespace
