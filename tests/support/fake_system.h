#pragma once
// A system whose handles are consoles or redirected as a test chooses, counting what a run
// takes over and gives back. Free of the test framework, so fuzz targets use it too.
#include <chrono>
#include <functional>
#include <vector>

#include "base/system_services.h"

class FakeSystem : public SystemServices {
 public:
  bool is_console(int handle) override { return handle == 0 ? input_console : output_console; }
  void take_over_break() override { ++break_taken; }
  void restore_break() override { ++break_restored; }
  void take_over_signals() override { ++signals_taken; }
  void restore_signals() override { ++signals_restored; }
  // No time passes: the span is kept, and what a test has keys do meanwhile is done.
  void let_time_pass(std::chrono::milliseconds span) override {
    time_passed.push_back(span);
    if (meanwhile) meanwhile();
  }
  bool input_console = false;
  bool output_console = false;
  int break_taken = 0, break_restored = 0, signals_taken = 0, signals_restored = 0;
  std::vector<std::chrono::milliseconds> time_passed;
  std::function<void()> meanwhile;
};
