#pragma once
// The process entry: start-up, the calculator, end_run. Returns the exit status.
#include "base/devices.h"

// The calculator is handed in by the process entry, so that the run frame sits above the
// calculator without depending on it.
int run_program(const Devices& run_devices, void (*calculator)());
