#include "frame/run_teardown.h"

#include "base/devices.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "base/system_services.h"

void finish_run(int exit_status) {
  RunState& state = run_state();
  if (state.break_checking_saved) {
    devices().system->restore_break();
    state.break_checking_saved = false;
  }
  if (state.fault_entries_taken) {
    devices().system->restore_fault_entries();
    state.fault_entries_taken = false;
  }
  throw RunEnded{exit_status, state.error_code};
}
