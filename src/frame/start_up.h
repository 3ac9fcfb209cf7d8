#pragma once
// The process entry: start-up, the main loop, end_run. Returns the exit status.
#include "frame/devices.h"

int run_program(const Devices& run_devices);

// Puts every record of the run back to its start-up value and the devices to the given ones;
// run_program does this first, tests do it between runs.
void reset_run(const Devices& run_devices);
