// The core under node: the headless run of the desktop program, with standard input and output
// redirected, so that both builds can be held to the same transcripts.
#include "base/bell.h"
#include "base/presenter.h"
#include "base/system_services.h"
#include "calculator/calculator.h"
#include "frame/start_up.h"
#include "web/node_handles.h"

namespace {

// Nothing to sound in node; the transcript has its byte 7.
class NoBell : public Bell {
 public:
  void ring() override {}
};

// Both handles redirected; node keeps its signals.
class NodeSystem : public SystemServices {
 public:
  bool is_console(int) override { return false; }
  void take_over_break() override {}
  void restore_break() override {}
  void take_over_signals() override {}
  void restore_signals() override {}
};

}  // namespace

int main() {
  OffscreenPresenter presenter;
  NodeStandardInput keyboard;
  NodeStandardOutput output;
  NodeStandardOutput error_output(2);
  NoBell bell;
  NodeSystem system;
  return run_program({&presenter, &keyboard, &output, &bell, &system, &error_output},
                     run_calculator);
}
