#pragma once
// Names for the cases of a table-driven test, as a test runner lists them: letters, digits and
// underscores only, so that a case reads as what it holds rather than as its bytes.
#include <string>
#include <string_view>

// A text, the other bytes spelled out: "15.3 kHz" is 15_point_3_blank_kHz, "--5" minus_x2_5,
// the empty text "empty".
std::string case_name_for_text(std::string_view text);

// The shortest decimal form that reads back as the value: -2.5 is minus_2_point_5, 1E+30
// 1E30, 1E-40 1E_minus_40.
std::string case_name_for_number(double value);
std::string case_name_for_number(float value);
