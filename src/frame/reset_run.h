#pragma once
// A run's start from nothing: run_program does this first, tests do it between runs.
#include "base/devices.h"

// Puts every record of the run back to its start-up value, the devices to the given ones, and
// the run frame's endings in place.
void reset_run(const Devices& run_devices);
