#include "desktop/process/terminal_raw_mode.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace {

// Shared with the signal handlers, which may run at any moment while the mode lives.
termios found_settings{};
termios raw_settings{};
volatile sig_atomic_t raw_wanted = 0;

// The signals whose default action ends the process and that the run does not turn into
// notes, then the two of job control.
constexpr std::array ending_signals{SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                    SIGUSR1, SIGSEGV,   SIGUSR2, SIGALRM, SIGSTKFLT, SIGXCPU,
                                    SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,    SIGSYS};
std::array<struct sigaction, NSIG> found_actions{};
std::array<bool, NSIG> taken_over{};

void give_back_terminal() {
  tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
}

// A library that ends the process with exit() (Xlib does when the display's connection
// breaks) runs no destructor of the wait that holds the terminal raw.
void give_back_at_exit() {
  if (raw_wanted != 0) give_back_terminal();
}

void make_raw_again() {
  if (raw_wanted != 0) tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
}

// The terminal first; then the signal's own action, once this handler returns and unblocks
// it, or the run's handler for it. Should that handler return, the wait goes on, raw.
void on_ending_signal(int signal_number, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  give_back_terminal();
  const struct sigaction& found = found_actions[static_cast<std::size_t>(signal_number)];
  if ((found.sa_flags & SA_SIGINFO) != 0) {
    found.sa_sigaction(signal_number, info, context);
  } else if (found.sa_handler == SIG_DFL) {
    signal(signal_number, SIG_DFL);
    raise(signal_number);
    return;
  } else {
    found.sa_handler(signal_number);
  }
  make_raw_again();
  errno = saved_errno;
}

void install(int signal_number, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

// The shell gets the terminal as it gave it while the process is stopped. Where stopping is
// not allowed (a process group without a shell), the default action does nothing and the
// wait goes on at once, raw again.
void on_stop(int signal_number, siginfo_t*, void*) {
  const int saved_errno = errno;
  give_back_terminal();
  signal(signal_number, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal_number);
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // stops here until SIGCONT
  install(signal_number, on_stop);
  make_raw_again();
  errno = saved_errno;
}

// The terminal may have been changed by the shell while the process was stopped.
void on_continue(int, siginfo_t*, void*) {
  const int saved_errno = errno;
  make_raw_again();
  errno = saved_errno;
}

// A signal that was ignored when the process started stays ignored.
void take_over(int signal_number, void (*handler)(int, siginfo_t*, void*)) {
  auto& found = found_actions[static_cast<std::size_t>(signal_number)];
  sigaction(signal_number, nullptr, &found);
  if ((found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN) return;
  taken_over[static_cast<std::size_t>(signal_number)] = true;
  install(signal_number, handler);
}

void give_back(int signal_number) {
  auto& taken = taken_over[static_cast<std::size_t>(signal_number)];
  if (taken)
    sigaction(signal_number, &found_actions[static_cast<std::size_t>(signal_number)], nullptr);
  taken = false;
}

}  // namespace

TerminalRawMode::TerminalRawMode() : active_(tcgetattr(STDIN_FILENO, &found_settings) == 0) {
  if (!active_) return;
  static const bool given_back_at_exit = std::atexit(give_back_at_exit) == 0;
  (void)given_back_at_exit;
  raw_settings = found_settings;
  raw_settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
  raw_settings.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF | ICRNL | INLCR | IGNCR | BRKINT));
  raw_settings.c_cc[VMIN] = 1;
  raw_settings.c_cc[VTIME] = 0;
  for (const int signal_number : ending_signals) take_over(signal_number, on_ending_signal);
  take_over(SIGTSTP, on_stop);
  take_over(SIGCONT, on_continue);
  raw_wanted = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
}

TerminalRawMode::~TerminalRawMode() {
  if (!active_) return;
  raw_wanted = 0;
  give_back_terminal();
  give_back(SIGCONT);
  give_back(SIGTSTP);
  for (const int signal_number : ending_signals) give_back(signal_number);
}

bool runs_in_terminal_background() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground > 0 && foreground != getpgrp();
}
