#pragma once
// The last screen of a run, the maker's address and a pause; the main loop returns after it.
#include "base/failing_location.h"
VEZ_CALCULATOR_CODE void show_farewell_screen();
