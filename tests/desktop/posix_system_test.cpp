#include "desktop/process/posix_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "desktop/process/signal_notes.h"

namespace {

using Handler = void (*)(int);

Handler disposition(int signal_number) {
  struct sigaction current {};
  sigaction(signal_number, nullptr, &current);
  return current.sa_handler;
}

// Taken over for the run and put back as found; a hang-up, a Ctrl+C or a termination found
// ignored (nohup, a script's background job) stays ignored for the run too. An arithmetic
// fault is always the run's to report.
TEST(PosixSystemTest, SignalDispositionsArePutBackAsFound) {
  const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGFPE};
  std::vector<struct sigaction> before(std::size(signals));
  for (const Handler found_as : {SIG_DFL, SIG_IGN}) {
    const bool ignored = found_as == SIG_IGN;
    for (std::size_t i = 0; i < std::size(signals); ++i) {
      struct sigaction found {};
      found.sa_handler = found_as;
      sigaction(signals[i], &found, &before[i]);
    }

    PosixSystem system;
    system.take_over_break();
    system.take_over_signals();
    for (const int signal_number : signals) {
      if (signal_number == SIGPIPE) {
        EXPECT_EQ(disposition(SIGPIPE), SIG_IGN);
      } else if (ignored && signal_number != SIGFPE) {
        EXPECT_EQ(disposition(signal_number), SIG_IGN) << signal_number << " found ignored";
      } else {
        EXPECT_NE(disposition(signal_number), found_as) << signal_number << " found " << ignored;
      }
    }
    system.restore_break();
    system.restore_signals();
    for (std::size_t i = 0; i < std::size(signals); ++i) {
      EXPECT_EQ(disposition(signals[i]), found_as) << signals[i] << " found " << ignored;
      sigaction(signals[i], &before[i], nullptr);
    }
  }
}

TEST(PosixSystemTest, SignalsBecomeNotes) {
  while (take_signal_note()) {
  }
  PosixSystem system;
  system.take_over_break();
  system.take_over_signals();
  raise(SIGINT);
  raise(SIGHUP);
  raise(SIGTERM);
  EXPECT_EQ(take_signal_note(), SignalNote::interrupt);
  EXPECT_EQ(take_signal_note(), SignalNote::terminate);
  EXPECT_EQ(take_signal_note(), SignalNote::terminate);
  EXPECT_EQ(take_signal_note(), std::nullopt);
  system.restore_break();
  system.restore_signals();
}

struct ChildResult {
  int exit_status;
  std::string output;
};

// Runs the body in a child process whose standard output is captured.
template <class Body>
ChildResult in_child(Body body) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    close(ends[0]);
    body();
    _exit(99);
  }
  close(ends[1]);
  std::string output;
  char buffer[256];
  ssize_t n;
  while ((n = read(ends[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(n));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output};
}

volatile int numerator = 7;
volatile int zero = 0;

// A real division by zero, which the undefined-behaviour sanitizer would otherwise stop first.
volatile int quotient = 0;
__attribute__((no_sanitize("undefined"))) void divide_by_zero() {
  quotient = numerator / zero;
}

TEST(PosixSystemTest, AnArithmeticFaultEndsTheRunWithItsReport) {
  const ChildResult divided = in_child([] {
    PosixSystem system;
    system.take_over_signals();
    divide_by_zero();
  });
  EXPECT_EQ(divided.exit_status, 0);
  EXPECT_EQ(divided.output, "\r\nDivision by zero in module VEZ      at address 1000:0000\r\n");

  const ChildResult sent = in_child([] {
    PosixSystem system;
    system.take_over_signals();
    raise(SIGFPE);
  });
  EXPECT_EQ(sent.exit_status, 0);
  EXPECT_EQ(sent.output, "\r\nIllegal function call in module VEZ      at address 1000:0000\r\n");

  // Standard error is what the child's captured output becomes; standard output is full.
  const ChildResult full = in_child([] {
    dup2(STDOUT_FILENO, STDERR_FILENO);
    dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    PosixSystem system;
    system.take_over_signals();
    raise(SIGFPE);
  });
  EXPECT_EQ(full.exit_status, 0);
  EXPECT_EQ(full.output, "Illegal function call in module VEZ      at address 1000:0000\n");

  // With the window as the console nothing goes to standard output, which here takes anything.
  const ChildResult in_window = in_child([] {
    dup2(STDOUT_FILENO, STDERR_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    PosixSystem system(true);
    system.take_over_signals();
    raise(SIGFPE);
  });
  EXPECT_EQ(in_window.exit_status, 0);
  EXPECT_EQ(in_window.output, "Illegal function call in module VEZ      at address 1000:0000\n");
}

}  // namespace
