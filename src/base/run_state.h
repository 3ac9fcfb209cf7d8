#pragma once
// The run state: the run frame's one record, created at start-up and alive for the whole run.
// The keyboard always counts as enhanced (F11, F12 and their combinations arrive), so the
// record keeps no flag for it.
#include "base/error_code.h"

struct RunState {
  ErrorCode error_code = 0;        // 0 until a fatal error or a break ends the run
  bool input_redirected = false;   // standard input is not the console
  bool output_redirected = false;  // standard output is not the console
  bool display_used = false;       // a display operation has run since start-up
  bool break_checking_saved = false;
  bool fault_entries_taken = false;
};

RunState& run_state();
