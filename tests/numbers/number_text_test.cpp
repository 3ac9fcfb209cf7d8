#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "case_names.h"

namespace {

struct FormatCase {
  float value;
  const char* text;
};

void PrintTo(const FormatCase& format, std::ostream* out) {
  *out << std::hexfloat << format.value << " as \"" << format.text << '"';
}

class FormatSingle : public ::testing::TestWithParam<FormatCase> {};

// Each case is named for the single it writes.
std::string value_case_name(const ::testing::TestParamInfo<FormatCase>& info) {
  return case_name_for_number(info.param.value);
}

TEST_P(FormatSingle, WritesTheNumberTextForm) {
  EXPECT_EQ(format_single(GetParam().value), GetParam().text) << "value " << GetParam().value;
}

// The worked examples of the number text form; the float literals name the singles nearest to
// the values written.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FormatSingle,
    ::testing::Values(FormatCase{15300.0f, " 15300"}, FormatCase{30.58823585510254f, " 30.58824"},
                      FormatCase{1.0f, " 1"}, FormatCase{468000.0f, " 468000"},
                      FormatCase{0.5f, " .5"}, FormatCase{0.0f, " 0"}, FormatCase{-0.0f, " 0"},
                      FormatCase{-2.5f, "-2.5"}, FormatCase{9999999.0f, " 9999999"},
                      FormatCase{10000000.0f, " 1E+07"}, FormatCase{12345678.0f, " 1.234568E+07"},
                      FormatCase{12345665.0f, " 1.234567E+07"},
                      FormatCase{16777215.0f, " 1.677722E+07"}, FormatCase{0.0001f, " .0001"},
                      FormatCase{1.5E-05f, " .000015"}, FormatCase{1E-07f, " .0000001"},
                      FormatCase{1.2E-07f, " 1.2E-07"}, FormatCase{0.1234567f, " .1234567"},
                      FormatCase{0.01234567f, " 1.234567E-02"}, FormatCase{0.037908f, " .037908"},
                      FormatCase{0.0379080437f, " 3.790804E-02"}, FormatCase{1E+30f, " 1E+30"},
                      FormatCase{4.68E-25f, " 4.68E-25"},
                      FormatCase{std::numeric_limits<float>::max(), " 3.402823E+38"},
                      FormatCase{1.3753284822975725E-33f, " 1.375328E-33"}),
    value_case_name);

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatSingle,
    ::testing::Values(
        // Rounding on the eighth digit carries through all nines into the next power of ten.
        FormatCase{0.00001f, " .00001"}, FormatCase{0.99999994f, " .9999999"},
        FormatCase{0.0468f, " .0468"}, FormatCase{0.03790804f, " 3.790804E-02"},
        FormatCase{-15300.0f, "-15300"}, FormatCase{-1.2E-07f, "-1.2E-07"},
        // The longest texts, and the extremes of the exponent.
        FormatCase{-std::numeric_limits<float>::max(), "-3.402823E+38"},
        FormatCase{-1.234567E-10f, "-1.234567E-10"},
        FormatCase{std::numeric_limits<float>::min(), " 1.175494E-38"},
        FormatCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        FormatCase{-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
        FormatCase{1E+10f, " 1E+10"}, FormatCase{1E+16f, " 1E+16"}, FormatCase{1E+17f, " 1E+17"},
        FormatCase{1E+20f, " 1E+20"}, FormatCase{1E-10f, " 1E-10"},
        // The fixed form's two limits: seven digits before the point, seven places after it.
        FormatCase{1234567.0f, " 1234567"}, FormatCase{123456.7f, " 123456.7"},
        FormatCase{0.0000012f, " .0000012"}, FormatCase{0.000001f, " .000001"}),
    value_case_name);

// The numbers of the main loop's worked values: the frequencies typed, and the wire lengths as
// the singles nearest to 468000 divided by them.
INSTANTIATE_TEST_SUITE_P(MainLoopValues, FormatSingle,
                         ::testing::Values(FormatCase{30.5882353f, " 30.58824"},
                                           FormatCase{15100.0f, " 15100"},
                                           FormatCase{30.9933775f, " 30.99338"},
                                           FormatCase{15600.0f, " 15600"}, FormatCase{30.0f, " 30"},
                                           FormatCase{4.68E-25f, " 4.68E-25"}),
                         value_case_name);

}  // namespace
