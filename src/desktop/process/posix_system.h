#pragma once
// The operating system's part of the run: the console test of the standard handles, and the
// signal handlers a run installs and gives back.
#include <signal.h>

#include "base/system_services.h"

class PosixSystem : public SystemServices {
 public:
  // In the window as the console (vez --window), both standard handles count as the console,
  // whatever they are, and an arithmetic fault's report goes to standard error.
  explicit PosixSystem(bool window_is_console = false) : window_is_console_(window_is_console) {}
  bool is_console(int handle) override;
  // SIGINT becomes the break key. Here and below, a signal that was ignored when the run
  // began stays ignored.
  void take_over_break() override;
  void restore_break() override;
  // SIGTERM and SIGHUP end the run in order, SIGPIPE is ignored so that a closed pipe is a
  // write error, and an arithmetic fault signal ends the run with its report.
  void take_over_signals() override;
  void restore_signals() override;
  void let_time_pass(std::chrono::milliseconds span) override;

 private:
  bool window_is_console_;
  struct sigaction saved_interrupt_ {};
  struct sigaction saved_terminate_ {};
  struct sigaction saved_hang_up_ {};
  struct sigaction saved_pipe_ {};
  struct sigaction saved_arithmetic_ {};
};
