#pragma once
// Ending a run, callable from every layer. A failure never travels back up the calls: the
// operation that meets it ends the run on the spot, so the report shows the display as the
// failure found it and names the calculator's call that failed. How a run ends (the report,
// the closing wait, the restoring) is the run frame's business: it installs its endings before
// a run starts, and these forward to them.
#include "base/error_code.h"
#include "base/failing_location.h"

// Thrown once the run has ended in order; the process entry turns it into the exit status.
// Tests catch it to observe how a run ended without ending the test runner.
struct RunEnded {
  int exit_status;
  ErrorCode error_code;  // the run state's error code when the run ended
};

// The run frame's endings. None of them returns: each ends by throwing RunEnded.
struct RunEndings {
  void (*fatal_error)(ErrorCode code, FailingLocation location);
  void (*break_key)();
  void (*orderly)();
};

void install_run_endings(const RunEndings& endings);

// The report of the code (full report, start-up failure or low-level failure), then the
// orderly end. A numbered error is given as its number (class 00h). The failing location is
// found here, while the calculator's call is still on the stack.
[[noreturn]] void raise_fatal_error(ErrorCode code);

// Discards waiting keys, writes "*Break*" at the cursor and ends the run in order.
[[noreturn]] void report_break();

// The orderly end of a run: the closing wait after a report, the restoring of the display and
// of what start-up took over, then RunEnded.
[[noreturn]] void end_run();
