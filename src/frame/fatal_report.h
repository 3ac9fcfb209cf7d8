#pragma once
// The reports that end a run, installed as the run's endings by the run frame.
#include "base/error_code.h"
#include "base/failing_location.h"

// Writes the report of the code (full report, start-up failure or low-level failure), then
// ends the run in order. A failure while a run is already ending simply ends it.
[[noreturn]] void report_fatal_error(ErrorCode code, FailingLocation location);

// Discards waiting keys, writes "*Break*" at the cursor and ends the run in order.
[[noreturn]] void report_break_key();
