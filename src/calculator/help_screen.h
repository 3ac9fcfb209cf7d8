#pragma once
// The help screen: how to choose the frequency, the formula, and a pause.
#include "base/failing_location.h"
VEZ_CALCULATOR_CODE void show_help_screen();
