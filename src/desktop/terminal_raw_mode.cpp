#include "desktop/terminal_raw_mode.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Shared with the signal handlers, which may run at any moment while the mode lives.
termios found_settings{};
termios raw_settings{};
volatile sig_atomic_t raw_wanted = 0;

void give_back_terminal() {
  tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
}

void on_quit(int signal_number) {
  give_back_terminal();
  // The signal's own action follows once this handler returns and unblocks it.
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void on_stop(int signal_number);

void install_stop_handler() {
  struct sigaction action {};
  action.sa_handler = on_stop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
}

// The shell gets the terminal as it gave it while the process is stopped. Where stopping is
// not allowed (a process group without a shell), the default action does nothing and the
// wait goes on at once, raw again.
void on_stop(int signal_number) {
  const int saved_errno = errno;
  give_back_terminal();
  signal(signal_number, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal_number);
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // stops here until SIGCONT
  install_stop_handler();
  if (raw_wanted != 0) tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
  errno = saved_errno;
}

// The terminal may have been changed by the shell while the process was stopped.
void on_continue(int) {
  const int saved_errno = errno;
  if (raw_wanted != 0) tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
  errno = saved_errno;
}

// A signal that was ignored when the process started stays ignored.
void take_over(int signal_number, void (*handler)(int), struct sigaction& saved) {
  sigaction(signal_number, nullptr, &saved);
  if (saved.sa_handler != SIG_DFL || (saved.sa_flags & SA_SIGINFO) != 0) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

TerminalRawMode::TerminalRawMode() : active_(tcgetattr(STDIN_FILENO, &found_settings) == 0) {
  if (!active_) return;
  raw_settings = found_settings;
  raw_settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
  raw_settings.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF | ICRNL | INLCR | IGNCR | BRKINT));
  raw_settings.c_cc[VMIN] = 1;
  raw_settings.c_cc[VTIME] = 0;
  take_over(SIGQUIT, on_quit, saved_quit_);
  take_over(SIGTSTP, on_stop, saved_stop_);
  take_over(SIGCONT, on_continue, saved_continue_);
  raw_wanted = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
}

TerminalRawMode::~TerminalRawMode() {
  if (!active_) return;
  raw_wanted = 0;
  give_back_terminal();
  sigaction(SIGCONT, &saved_continue_, nullptr);
  sigaction(SIGTSTP, &saved_stop_, nullptr);
  sigaction(SIGQUIT, &saved_quit_, nullptr);
}
