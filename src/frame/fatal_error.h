#pragma once
// The one way to end a run on a condition the system cannot handle.
#include "frame/error_code.h"

// Writes the report of the code (full report, start-up failure or low-level failure), then ends
// the run through end_run. A numbered error is given as its number (class 00h).
[[noreturn]] void raise_fatal_error(ErrorCode code);

// Discards waiting keys, writes "*Break*" at the cursor and ends the run through end_run.
[[noreturn]] void report_break();
