#pragma once
// The orderly end of a run. end_run never returns: after the closing wait and the restoring it
// throws RunEnded, which the process entry turns into the exit status. Tests catch it to observe
// how a run ended without ending the test runner.
#include "frame/error_code.h"

struct RunEnded {
  int exit_status;
  ErrorCode error_code;  // the run state's error code when the run ended
};

[[noreturn]] void end_run();
