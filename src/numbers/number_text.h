#pragma once
// How a single reads on the screen: a sign position, at most seven significant digits, and the
// fixed or the exponent form.
#include "base/text_value.h"

Text format_single(float value);  // 2 to 13 characters
