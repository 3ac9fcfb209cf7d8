#include "desktop/process/posix_system.h"

#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string_view>
#include <thread>

#include "base/error_code.h"
#include "base/failing_location.h"
#include "base/message_catalogue.h"
#include "base/run_state.h"
#include "desktop/process/signal_notes.h"
#include "desktop/process/terminal_raw_mode.h"
#include "frame/full_report.h"

namespace {

void on_interrupt(int) {
  post_signal_note(SignalNote::interrupt);
}

void on_terminate(int) {
  post_signal_note(SignalNote::terminate);
}

// Plain write calls: nothing here may allocate or take a lock.
bool write_out(int descriptor, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// With the window as the console, standard output is left alone.
volatile sig_atomic_t standard_output_left_alone = 0;

// The full report to standard output; when that is left alone or cannot take it, its line to
// standard error, as the report channel does.
void write_full_report(std::string_view report) {
  if (!standard_output_left_alone && write_out(STDOUT_FILENO, report)) return;
  const std::string_view line = report.substr(line_end.size(), report.size() - 2 * line_end.size());
  if (write_out(STDERR_FILENO, line)) write_out(STDERR_FILENO, "\n");
}

// An arithmetic fault cannot be returned from: the faulting instruction would run again. The
// handler writes the full report of its error with the faulting instruction as the location
// and ends the process at once; nothing that the fault interrupted can be trusted to restore.
void on_arithmetic_fault(int, siginfo_t* info, void*) {
  // A signal sent by a process (si_code 0 or below) carries no fault address.
  const std::optional<FailingLocation> in_calculator =
      info->si_code > 0 ? calculator_location(info->si_addr) : std::nullopt;
  ErrorCode code = in_calculator ? error::overflow : error::illegal_function_call;
  if (info->si_code == FPE_INTDIV || info->si_code == FPE_FLTDIV) code = error::division_by_zero;
  if (info->si_code == FPE_FLTOVF || info->si_code == FPE_FLTINV) code = error::overflow;
  if (run_state().error_code == 0) {
    const FailingLocation location = in_calculator.value_or(FailingLocation{calculator_segment, 0});
    write_full_report(FullReport(code, location).text());
  }
  _exit(0);
}

void install(int signal_number, void (*handler)(int), struct sigaction& saved) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, &saved);
}

// A signal found ignored was meant to pass this process by (nohup ignores SIGHUP, a script's
// background job SIGINT): it stays ignored, so that a hang-up or a Ctrl+C meant for others
// does not end the run.
void install_unless_ignored(int signal_number, void (*handler)(int), struct sigaction& saved) {
  sigaction(signal_number, nullptr, &saved);
  if ((saved.sa_flags & SA_SIGINFO) == 0 && saved.sa_handler == SIG_IGN) return;
  install(signal_number, handler, saved);
}

}  // namespace

bool PosixSystem::is_console(int handle) {
  return window_is_console_ || isatty(handle) == 1;
}

void PosixSystem::take_over_break() {
  signal_note_fd();  // the pipe exists before any handler can write to it
  install_unless_ignored(SIGINT, on_interrupt, saved_interrupt_);
}

void PosixSystem::restore_break() {
  sigaction(SIGINT, &saved_interrupt_, nullptr);
}

void PosixSystem::take_over_signals() {
  signal_note_fd();
  standard_output_left_alone = window_is_console_;
  install_unless_ignored(SIGTERM, on_terminate, saved_terminate_);
  install_unless_ignored(SIGHUP, on_terminate, saved_hang_up_);
  install(SIGPIPE, SIG_IGN, saved_pipe_);
  struct sigaction action {};
  action.sa_sigaction = on_arithmetic_fault;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigaction(SIGFPE, &action, &saved_arithmetic_);
}

void PosixSystem::restore_signals() {
  sigaction(SIGTERM, &saved_terminate_, nullptr);
  sigaction(SIGHUP, &saved_hang_up_, nullptr);
  sigaction(SIGPIPE, &saved_pipe_, nullptr);
  sigaction(SIGFPE, &saved_arithmetic_, nullptr);
}

// A signal on the way wakes the sleep, and the sleep goes on for what is left: its note waits.
// A terminal that is the console holds still meanwhile: what is typed there is not echoed, and
// waits unread for whoever reads the terminal next.
void PosixSystem::let_time_pass(std::chrono::milliseconds span) {
  std::optional<TerminalRawMode> quiet;
  if (!window_is_console_ && isatty(STDIN_FILENO) == 1 && !runs_in_terminal_background())
    quiet.emplace();
  std::this_thread::sleep_for(span);
}
