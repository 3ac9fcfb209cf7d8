#include "display/display_state.h"
#include "entry/key_read.h"
#include "entry/line_entry.h"
#include "frame/run_state.h"
#include "frame/start_up.h"
#include "frame/system_services.h"

void reset_run(const Devices& run_devices) {
  devices() = run_devices;
  run_state() = RunState{};
  // The handles as found, so that a run driven without start-up sees them too.
  run_state().output_redirected = !devices().system->is_console(1);
  run_state().input_redirected = !devices().system->is_console(0);
  reset_display();
  reset_key_read();
  reset_line_entry();
}
