#pragma once
// The devices that do nothing, each for a run where nothing is the right answer.
#include <string_view>

#include "base/bell.h"
#include "base/standard_output.h"
#include "base/system_services.h"

// Takes every byte and keeps none: a web page's standard output, whose console is the page, and
// the outputs of a run that a tool only looks at.
class DiscardingOutput : public StandardOutput {
 public:
  int write(std::string_view) override { return 0; }
  int flush() override { return 0; }
};

// Standard output left alone: with the window as the console (vez --window) the page is where
// everything is written, so nothing reaches the process's own handle 1.
class UnusedOutput : public DiscardingOutput {
 public:
  bool is_used() const override { return false; }
};

// The bell of a headless run: the transcript already carries each bell's BEL to whoever reads
// it (a terminal rings it), so a tone of our own would make every bell sound twice.
class TranscriptBell : public Bell {
 public:
  void ring() override {}
};

// A system without signals to take over (node keeps its own, a web page has none), its two
// handles the console or both redirected.
class SignalFreeSystem : public SystemServices {
 public:
  explicit SignalFreeSystem(bool handles_are_console) : console_(handles_are_console) {}
  bool is_console(int) override { return console_; }
  void take_over_break() override {}
  void restore_break() override {}
  void take_over_signals() override {}
  void restore_signals() override {}
  // With both handles redirected there is no closing wait to let time pass in; a page, whose
  // handles are the console, lets it pass itself.
  void let_time_pass(std::chrono::milliseconds) override {}

 private:
  bool console_;
};
