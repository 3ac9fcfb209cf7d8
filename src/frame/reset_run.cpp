#include "frame/reset_run.h"

#include "base/run_end.h"
#include "base/run_state.h"
#include "base/system_services.h"
#include "frame/fatal_report.h"
#include "frame/orderly_end.h"

void reset_run(const Devices& run_devices) {
  install_run_endings({report_fatal_error, report_break_key, end_run_in_order});
  start_run_record(run_devices);
  // The handles as found, so that a run driven without start-up sees them too.
  RunState& state = run_state();
  state.output_redirected = !run_devices.system->is_console(1);
  state.input_redirected = !run_devices.system->is_console(0);
}
