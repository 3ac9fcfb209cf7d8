#pragma once
// The result screen: the frequency, the wire length and a pause.
#include "base/failing_location.h"
VEZ_CALCULATOR_CODE void show_result_screen(float frequency, float wire_length);
