#pragma once
// The main screen: the frame, the description, the maker's block and the frequency prompt.
#include "base/text_value.h"

// Returns what was entered at the prompt.
Text show_main_screen();
