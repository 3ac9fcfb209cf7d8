/*
 * Gives back only what the flags mark as taken over, clearing each flag so that nothing is
 * restored twice, then throws RunEnded.
 */
#include "frame/run_teardown.h"

#include "base/devices.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "base/system_services.h"

void finish_run(int exit_status) {
  RunState& state = run_state();
  if (state.break_taken_over) {
    devices().system->restore_break();
    state.break_taken_over = false;
  }
  if (state.signals_taken_over) {
    devices().system->restore_signals();
    state.signals_taken_over = false;
  }
  throw RunEnded{exit_status, state.error_code};
}
