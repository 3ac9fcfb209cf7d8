#include "frame/reset_run.h"

#include "base/presenter.h"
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
  // The one place that chooses the transcript: the screen's text goes to standard output as
  // lines wherever that output does not show the page itself, because it is no terminal or
  // because no one sees the page (a headless run at a terminal).
  state.transcript_on = state.output_redirected || !run_devices.presenter->shows_page();
}
