#pragma once
// The main screen: the frame, the description, the maker's block and the frequency prompt.
#include "base/failing_location.h"
#include "base/text_value.h"

// Returns what was entered at the prompt.
VEZ_CALCULATOR_CODE Text show_main_screen();
