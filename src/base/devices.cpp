#include "base/devices.h"

#include "base/bell.h"
#include "base/key_source.h"
#include "base/presenter.h"
#include "base/standard_output.h"
#include "base/system_services.h"

namespace {

class DiscardingOutput : public StandardOutput {
 public:
  int write(std::string_view) override { return 0; }
  int flush() override { return 0; }
};

// Both handles redirected, nothing to take over: a run with these devices makes no closing wait.
class RedirectedSystem : public SystemServices {
 public:
  bool is_console(int) override { return false; }
  void take_over_break() override {}
  void restore_break() override {}
  void take_over_fault_entries() override {}
  void restore_fault_entries() override {}
};

}  // namespace

StandardOutput* discarding_output() {
  static DiscardingOutput output;
  return &output;
}

Devices default_devices() {
  static OffscreenPresenter presenter;
  static ScriptedKeys keyboard;
  static SilentBell bell;
  static RedirectedSystem system;
  return {&presenter, &keyboard, discarding_output(), &bell, &system};
}
