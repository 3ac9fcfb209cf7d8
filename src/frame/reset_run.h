#pragma once
// A run's start from nothing: run_program does this first, tests do it between runs.
#include "base/devices.h"

// Builds a new record of the run's state over the given devices (nothing of the last run is
// kept) and puts the run frame's endings in place.
void reset_run(const Devices& run_devices);
