// The real binary at a terminal where no window can be opened.
#include <gtest/gtest.h>
#include <termios.h>

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "child_process.h"
#include "run_end_checks.h"
#include "thread_wait.h"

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
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  // The program's own words for the cause, not SDL's list of the drivers it tried.
  EXPECT_EQ(end.errors, std::string(no_display_line) +
                            " (the video driver \"x11\" of SDL_VIDEODRIVER cannot start)\n");
  // Standard output is redirected: the report goes there, and no closing wait follows.
  EXPECT_NE(end.output.find("\r\nIllegal function call in module VEZ      at address "),
            std::string::npos)
      << end.output;
  EXPECT_EQ(end.output.find("Hit any key"), std::string::npos);
}

TEST(ConsoleTest, OnATerminalTheClosingWaitTakesAKeyFromIt) {
  ChildProcess vez({VEZ_BINARY}, at_a_terminal_without_display(ChildOptions::Output::terminal));
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).output;
  ASSERT_TRUE(await_raw_terminal(vez));
  termios settings{};
  ASSERT_EQ(tcgetattr(vez.terminal(), &settings), 0);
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
  EXPECT_EQ(end.terminal_after, end.terminal_before);
}

// No graphics display as a user meets it: nothing names a video driver, and either no display
// is named either (a text console, an ssh session without X forwarding) or the X server named
// is not there.
struct MissingDisplay {
  const char* situation;
  std::vector<std::pair<std::string, std::string>> set;
  std::vector<std::string> unset;
  std::string cause;  // as the line on standard error names it
};

// An X display number no server here uses.
std::string unused_x_display() {
  for (int number = 987;; ++number) {
    const std::string n = std::to_string(number);
    if (access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) != 0 &&
        access(("/tmp/.X" + n + "-lock").c_str(), F_OK) != 0)
      return ":" + n;
  }
}

// A user's runtime folder without a Wayland compositor's socket in it, removed again when the
// test program ends.
std::string empty_runtime_folder() {
  struct EmptyFolder {
    std::string path;
    EmptyFolder() {
      std::string pattern = ::testing::TempDir() + "vez-runtime-XXXXXX";
      path = mkdtemp(pattern.data());
    }
    ~EmptyFolder() { rmdir(path.c_str()); }
  };
  static const EmptyFolder folder;
  return folder.path;
}

std::vector<MissingDisplay> missing_displays() {
  const std::string x_display = unused_x_display();
  return {
      {"no display is named",
       {},
       {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
       "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"the X server named is not there",
       {{"DISPLAY", x_display}, {"XDG_RUNTIME_DIR", empty_runtime_folder()}},
       {"WAYLAND_DISPLAY"},
       "the X display \"" + x_display + "\" cannot be reached"},
  };
}

ChildOptions at_a_users_terminal(const MissingDisplay& display) {
  ChildOptions options;
  options.input = ChildOptions::Input::terminal;
  options.output = ChildOptions::Output::terminal;
  options.set_environment = display.set;
  options.unset_environment = display.unset;
  options.unset_environment.push_back("SDL_VIDEODRIVER");
  options.shell_job = true;
  return options;
}

ChildOptions at_a_users_terminal() {
  return at_a_users_terminal(missing_displays().front());
}

// Waits until the process is stopped; false when it does not stop.
bool await_stopped(pid_t pid) {
  for (int tries = 0; tries < 2000; ++tries) {
    if (scheduler_state("/proc/" + std::to_string(pid) + "/stat") == 'T') return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Waits until the process has taken the signals sent to it and every thread of it sleeps
// again; false when that does not happen.
bool await_signals_taken(pid_t pid) {
  const std::string process = "/proc/" + std::to_string(pid);
  const auto pending = [&process] {
    std::ifstream status(process + "/status");
    for (std::string line; std::getline(status, line);)
      if ((line.rfind("ShdPnd:", 0) == 0 || line.rfind("SigPnd:", 0) == 0) &&
          line.find_first_not_of("0\t ", 7) != std::string::npos)
        return true;
    return false;
  };
  const auto all_asleep = [&process] {
    for (const auto& task : std::filesystem::directory_iterator(process + "/task")) {
      if (scheduler_state(task.path() / "stat") != 'S') return false;
    }
    return true;
  };
  for (int tries = 0; tries < 2000; ++tries) {
    if (!pending() && all_asleep()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

TEST(ConsoleTest, WithoutADisplayTheRunSaysWhyAndEndsWithItsReportAndClosingWait) {
  for (const MissingDisplay& display : missing_displays()) {
    SCOPED_TRACE(display.situation);
    ChildProcess vez({VEZ_BINARY}, at_a_users_terminal(display));
    ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s))
        << "the program sits before a window nobody can see: " << vez.finish(1s).errors;
    EXPECT_NE(vez.output_so_far().find("Illegal function call in module VEZ      at address "),
              std::string::npos)
        << vez.output_so_far();
    ASSERT_TRUE(await_raw_terminal(vez));
    vez.send("x");
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out);
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.exit_status, 0);
    EXPECT_EQ(end.errors, std::string(no_display_line) + " (" + display.cause + ")\n");
    EXPECT_EQ(end.terminal_after, end.terminal_before);
  }
}

// Whether the program sleeps in the closing wait's short delay: false once it waits for the
// key, or has ended, without having been seen there.
bool await_closing_wait_delay(const ChildProcess& vez) {
  for (int tries = 0; tries < 2000; ++tries) {
    switch (blocked_in(vez.pid())) {
      case BlockedIn::sleep:
        return true;
      case BlockedIn::poll:
      case BlockedIn::nothing:
        return false;
      case BlockedIn::other:
        break;
    }
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// Once its text is out, the closing wait lets a short delay pass; a key typed at the terminal
// meanwhile is neither echoed nor taken.
TEST(ConsoleTest, AKeyTypedInTheClosingWaitsDelayIsNeitherEchoedNorTaken) {
  ChildProcess vez({VEZ_BINARY}, at_a_users_terminal());
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).errors;
  // A busy machine may let the delay pass unseen: then there is nothing to type into it. It may
  // also let the delay end before the key is in, which may then end the wait.
  if (!await_closing_wait_delay(vez)) {
    ASSERT_TRUE(await_raw_terminal(vez));
    vez.send("y");
  } else {
    termios settings{};
    ASSERT_EQ(tcgetattr(vez.terminal(), &settings), 0);
    EXPECT_EQ(settings.c_lflag & ECHO, 0u) << "the terminal echoes while the delay passes";
    vez.send("x");
    if (blocked_in(vez.pid()) == BlockedIn::sleep) {
      EXPECT_TRUE(await_raw_terminal(vez)) << "the key typed in the delay ended the wait";
      vez.send("y");
    } else if (await_raw_terminal(vez)) {
      vez.send("y");
    }
  }
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  std::string shown = end.output.substr(end.output.find("Hit any key to return to system"));
  std::erase(shown, '\r');
  EXPECT_EQ(shown, "Hit any key to return to system\n") << "nothing typed is echoed";
}

TEST(ConsoleTest, KeysTypedBeforeTheClosingWaitDoNotEndIt) {
  ChildOptions options = at_a_users_terminal();
  options.typed_ahead = "15300\r";  // typed while the program was starting
  ChildProcess vez({VEZ_BINARY}, options);
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).errors;
  EXPECT_TRUE(await_raw_terminal(vez)) << "the keys typed ahead ended the wait";
  vez.send("x");
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out) << "the key did not end the wait";
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
}

TEST(ConsoleTest, TheClosingWaitEndsAtAnyKeyAndGivesTheTerminalBack) {
  const struct {
    const char* key;
    const char* bytes;
  } keys[] = {
      {"a letter", "x"},  {"Enter", "\r"},     {"an arrow key", "\x1b[A"},
      {"Ctrl+C", "\x03"}, {"Ctrl+\\", "\x1c"}, {"Ctrl+Z", "\x1a"},
      {"Ctrl+S", "\x13"}, {"Ctrl+Q", "\x11"},  {"Ctrl+V", "\x16"},
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(key.key);
    ChildProcess vez({VEZ_BINARY}, at_a_users_terminal());
    ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).errors;
    ASSERT_TRUE(await_raw_terminal(vez));
    termios waiting{};
    ASSERT_EQ(tcgetattr(vez.terminal(), &waiting), 0);
    vez.send(key.bytes);
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out) << "the key did not end the wait";
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.exit_status, 0);
    EXPECT_EQ(end.terminal_after, end.terminal_before);
    EXPECT_EQ(vez.terminal_input_left(), "") << "the key is taken, none of it left for the shell";
    // Raw for the keys only: the line, its speed and what is written to it stay as they were.
    termios found{};
    ASSERT_EQ(tcgetattr(vez.terminal(), &found), 0);
    EXPECT_EQ(waiting.c_cflag, found.c_cflag);
    EXPECT_EQ(waiting.c_oflag, found.c_oflag);
    EXPECT_EQ(cfgetispeed(&waiting), cfgetispeed(&found));
    EXPECT_EQ(cfgetospeed(&waiting), cfgetospeed(&found));
  }
}

TEST(ConsoleTest, SignalsFromOutsideEndTheClosingWaitAndGiveTheTerminalBack) {
  const struct {
    int signal;
    bool ends_by_that_signal;  // otherwise the run ends with exit status 0
  } signals[] = {{SIGQUIT, true}, {SIGUSR1, true}, {SIGALRM, true}, {SIGTERM, false},
                 {SIGHUP, false}, {SIGINT, false}, {SIGFPE, false}};  // the run's own handler: the
                                                                      // report is made, so it exits
  for (const auto& sent : signals) {
    SCOPED_TRACE(strsignal(sent.signal));
    ChildProcess vez({VEZ_BINARY}, at_a_users_terminal());
    ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).errors;
    ASSERT_TRUE(await_raw_terminal(vez));
    kill(vez.pid(), sent.signal);
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out);
    // The run has made its report: the signal makes no second one, whatever it is.
    constexpr std::string_view wait_text = "Hit any key to return to system";
    const std::size_t wait_at = end.output.rfind(wait_text);
    ASSERT_NE(wait_at, std::string::npos) << end.output;
    const std::string after_wait = end.output.substr(wait_at + wait_text.size());
    EXPECT_EQ(after_wait.find_first_not_of("\r\n"), std::string::npos)
        << "written after the closing wait: " << after_wait;
    if (sent.ends_by_that_signal) {
      EXPECT_EQ(end.signal, sent.signal);
    } else {
      EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
      EXPECT_EQ(end.exit_status, 0);
    }
    EXPECT_EQ(end.terminal_after, end.terminal_before);
  }
}

// Stopped during the closing wait, the run gives the terminal back until it continues. Where
// it cannot be stopped, as its process group has no shell to continue it, it goes on at once;
// either way the wait is raw again and a key ends it.
TEST(ConsoleTest, StoppedDuringTheClosingWaitTheTerminalIsGivenBackUntilItContinues) {
  for (const bool shell_job : {true, false}) {
    SCOPED_TRACE(shell_job ? "a shell's job" : "no shell to continue it");
    ChildOptions options = at_a_users_terminal();
    options.shell_job = shell_job;
    ChildProcess vez({VEZ_BINARY}, options);
    ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).errors;
    ASSERT_TRUE(await_raw_terminal(vez));
    const std::string while_waiting = vez.terminal_settings();
    kill(vez.pid(), SIGTSTP);
    std::string while_stopped;
    if (shell_job) {
      ASSERT_TRUE(await_stopped(vez.pid()));
      while_stopped = vez.terminal_settings();
      kill(vez.pid(), SIGCONT);
      ASSERT_TRUE(await_raw_terminal(vez)) << "raw again after continuing";
    } else {
      ASSERT_TRUE(await_signals_taken(vez.pid()));
      EXPECT_EQ(vez.terminal_settings(), while_waiting) << "raw again at once";
    }
    vez.send("x");
    const ChildEnd end = vez.finish(20s);
    if (shell_job) {
      EXPECT_EQ(while_stopped, end.terminal_before);
    }
    EXPECT_NE(while_waiting, end.terminal_before) << "raw while it waits";
    EXPECT_FALSE(end.timed_out) << "a key ends the wait";
    EXPECT_EQ(end.exit_status, 0);
    EXPECT_EQ(end.terminal_after, end.terminal_before);
  }
}

// Stopped by a signal it cannot catch, the run cannot give the terminal back, and the shell
// takes it and makes it cooked again for its own line; once continued, the wait is raw again
// and one key ends it, with no Enter after it.
TEST(ConsoleTest, ContinuedAfterAStopItCouldNotCatchTheClosingWaitIsRawAgain) {
  ChildOptions options = at_a_users_terminal();
  options.shell_job = true;
  ChildProcess vez({VEZ_BINARY}, options);
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).errors;
  ASSERT_TRUE(await_raw_terminal(vez));
  kill(vez.pid(), SIGSTOP);
  ASSERT_TRUE(await_stopped(vez.pid()));
  termios shells{};
  ASSERT_EQ(tcgetattr(vez.terminal(), &shells), 0);
  shells.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
  ASSERT_EQ(tcsetattr(vez.terminal(), TCSANOW, &shells), 0);
  kill(vez.pid(), SIGCONT);
  ASSERT_TRUE(await_raw_terminal(vez)) << "raw again after continuing";
  vez.send("x");
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out) << "a key ends the wait";
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
}

// A display is there, but the window, its renderer or the texture of its page cannot be made:
// the run ends with its report as without a display, instead of waiting at a prompt nobody
// sees. The dummy driver's renderer draws on the CPU, so the window would draw into its own
// surface and make no texture, unless SDL_FRAMEBUFFER_ACCELERATION asks for the renderer.
TEST(ConsoleTest, AWindowThatCannotBeMadeEndsTheRunWithItsReport) {
  for (const auto& [call, acceleration] : {std::pair{"SDL_CreateWindow", ""},
                                           {"SDL_CreateRenderer", ""},
                                           {"SDL_CreateTexture", "1"}}) {
    SCOPED_TRACE(call);
    ChildOptions options = at_a_terminal_without_display(ChildOptions::Output::pipe);
    options.set_environment = {
        {"SDL_VIDEODRIVER", "dummy"},
        {"LD_PRELOAD", VEZ_FAILING_SDL},
        {"VEZ_FAILING_SDL_CALL", call},
        // In the sanitizer build: the preloaded library comes before the sanitizer's.
        {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}};
    if (*acceleration != '\0')
      options.set_environment.push_back({"SDL_FRAMEBUFFER_ACCELERATION", acceleration});
    ChildProcess vez({VEZ_BINARY}, options);
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out) << "the run waits with no window";
    EXPECT_EQ(end.exit_status, 0);
    EXPECT_EQ(end.errors, std::string(no_display_line) + " (" + call + " failed as the test asked)\n");
    EXPECT_EQ(reported_message(end.output), "Illegal function call") << end.output;
  }
}

TEST(ConsoleTest, InTheWindowAsTheConsoleWithoutAWindowTheRunEndsWithoutAWait) {
  // Nothing of the run reaches the terminal, so no wait for a key may happen there unseen; the
  // report, which no page shows either, goes to standard error after the cause.
  const struct {
    const char* situation;
    ChildOptions options;
  } cases[] = {
      {"the X video driver is named",
       at_a_terminal_without_display(ChildOptions::Output::terminal)},
      {"no video driver is named", at_a_users_terminal()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    ChildProcess vez({VEZ_BINARY, "--window"}, c.options);
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out);
    EXPECT_EQ(end.exit_status, 0);
    EXPECT_EQ(end.errors.rfind(no_display_line, 0), 0u) << end.errors;
    const std::size_t second_line = end.errors.find('\n') + 1;
    EXPECT_TRUE(is_report_line(end.errors.substr(second_line), "Illegal function call"))
        << "the report on a line of its own after the cause: " << end.errors;
    EXPECT_EQ(end.output, "");
    EXPECT_EQ(end.terminal_after, end.terminal_before);
  }
}

}  // namespace
