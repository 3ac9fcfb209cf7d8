#include "frame/reset_run.h"

#include "base/run_end.h"
#include "base/run_state.h"
#include "base/system_services.h"
#include "display/display_record.h"
#include "display/function_key_line.h"
#include "entry/key_read.h"
#include "frame/fatal_report.h"
#include "frame/orderly_end.h"

void reset_run(const Devices& run_devices) {
  install_run_endings({report_fatal_error, report_break_key, end_run_in_order});
  devices() = run_devices;
  run_state() = RunState{};
  // The handles as found, so that a run driven without start-up sees them too.
  run_state().output_redirected = !devices().system->is_console(1);
  run_state().input_redirected = !devices().system->is_console(0);
  reset_display();
  reset_key_read();
  reset_function_key_line();
}
