#pragma once
// What a terminal still holds for a reader, a line begun and not ended included.
#include <string>

// Reads it out of line mode without waiting, then gives the terminal its settings back.
std::string read_terminal_input_left(int descriptor);
