#pragma once
// What the run frame asks of the operating system besides standard output and the display.
#include <chrono>

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Handle 0 or 1 is the console (a terminal) rather than redirected.
  virtual bool is_console(int handle) = 0;
  // Ctrl+C in the terminal becomes the break key for the run: the SIGINT disposition is saved
  // and replaced; restore_break puts the saved one back.
  virtual void take_over_break() = 0;
  virtual void restore_break() = 0;
  // The other signals a run answers: SIGTERM and SIGHUP end it in order, a closed pipe becomes a
  // write error, an arithmetic fault ends it with its report. restore_signals gives them back.
  virtual void take_over_signals() = 0;
  virtual void restore_signals() = 0;
  // Lets the span pass without a key read and without using the processor.
  virtual void let_time_pass(std::chrono::milliseconds span) = 0;
};
