#pragma once
// Entered text read as a number, narrowed to single precision, and compared.
#include <string_view>

double read_number(std::string_view text);  // Overflow (6) or Type mismatch (13) end the run
float narrow_to_single(double value);       // Overflow (6) beyond the single range
bool at_least(float a, float b);
