/*
 * Feeds texts to read_number and doubles to narrow_to_single, and checks the value and error code
 * that come back. The reader takes the number a text begins with, in decimal or radix form with an
 * optional type suffix, and a text without a number reads as 0. A number its suffix cannot hold is
 * expected to give a type mismatch, and one too large an overflow. The last suite runs both steps
 * in turn and compares the resulting single with 1.
 */
#include "numbers/numeric_reading.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "base/error_code.h"
#include "case_names.h"

namespace {

// Each case is named for the text it reads, or for the value it narrows.
template <class Case>
std::string text_case_name(const ::testing::TestParamInfo<Case>& info) {
  // GoogleTest wants names that are distinct within a suite and made of letters, digits and
  // underscores, so the raw text with its blanks and signs cannot be the name.
  return case_name_for_text(info.param.text);
}
std::string value_case_name(const ::testing::TestParamInfo<double>& info) {
  return case_name_for_number(info.param);
}

struct ReadingCase {
  // Holds its own characters, since some rows build their text at run time, such as 300 blanks
  // before "15300".
  std::string text;
  double value;
};

void PrintTo(const ReadingCase& reading, std::ostream* out) {
  *out << '"' << reading.text << '"';
}

class ReadNumber : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadNumber, ReadsTheNumberTheTextBeginsWith) {
  const NumberReading reading = read_number(GetParam().text);
  EXPECT_EQ(reading.error, error::none);
  EXPECT_EQ(reading.value, GetParam().value);
  // Equality alone treats -0.0 and 0.0 as the same, so the sign is checked separately: "-0" must
  // give a positive zero, while "-1E-400", a nonzero number too small for a double, must keep its
  // minus.
  EXPECT_EQ(std::signbit(reading.value), std::signbit(GetParam().value));
}

// Blanks, tabs, carriage returns and line feeds are skipped even between digits, so "1\t5\r3\n0 0"
// is 15300. A character that cannot continue the number ends it without an error: "15,300" gives
// 15, and the second sign in "--5" leaves no digits and gives 0. D serves as an exponent letter
// like E. An exponent without digits changes nothing, so "1E+-5" is 1.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ReadNumber,
    ::testing::Values(
        ReadingCase{"15300", 15300}, ReadingCase{"   15300", 15300},
        ReadingCase{" \t\n15300", 15300}, ReadingCase{"15 300", 15300},
        ReadingCase{"1\t5\r3\n0 0", 15300}, ReadingCase{"\r15300", 15300},
        ReadingCase{"15.3 kHz", 15.3}, ReadingCase{"15,300", 15}, ReadingCase{"+15300", 15300},
        ReadingCase{"-15300", -15300}, ReadingCase{"- 5", -5}, ReadingCase{"--5", 0},
        ReadingCase{"+-5", 0}, ReadingCase{".5", 0.5}, ReadingCase{"1e5", 100000},
        ReadingCase{"1E5", 100000}, ReadingCase{"1 e 5", 100000}, ReadingCase{"1E- 5", 1E-5},
        ReadingCase{"2E +3", 2000}, ReadingCase{"1E1 0", 1E10}, ReadingCase{"1d\t-3", 0.001},
        ReadingCase{"1D3", 1000}, ReadingCase{"1d-3", 0.001}, ReadingCase{"1E", 1},
        ReadingCase{"1E-", 1}, ReadingCase{"1E+-5", 1}, ReadingCase{"E5", 0}, ReadingCase{"", 0},
        ReadingCase{"abc", 0}, ReadingCase{"Q", 0}, ReadingCase{".", 0}, ReadingCase{"quit", 0},
        ReadingCase{"1.2.3", 1.2}, ReadingCase{"-0", 0}, ReadingCase{"-0.000", 0},
        ReadingCase{"- .", 0}, ReadingCase{"007", 7}, ReadingCase{"0.000000000000000000001", 1E-21},
        ReadingCase{"15300 x 2", 15300}),
    text_case_name<ReadingCase>);

// A suffix that the number fits leaves the value as it is, limits included: -32768 and 32767 for
// "%", -2147483648 and 2147483647 for "&". Blanks may stand before the suffix.
INSTANTIATE_TEST_SUITE_P(
    Suffixes, ReadNumber,
    ::testing::Values(ReadingCase{"15300%", 15300}, ReadingCase{"15300 %", 15300},
                      ReadingCase{"15300&", 15300}, ReadingCase{"15300!", 15300},
                      ReadingCase{"15300#", 15300}, ReadingCase{"007%", 7},
                      ReadingCase{"32767%", 32767}, ReadingCase{"-32768%", -32768},
                      ReadingCase{"-2147483648&", -2147483648.0},
                      ReadingCase{"2147483647&", 2147483647}, ReadingCase{"0%", 0},
                      ReadingCase{"1.5!", 1.5}, ReadingCase{"1E2#", 100},
                      ReadingCase{"15300$", 15300}),
    text_case_name<ReadingCase>);

// "&H" begins hexadecimal digits, "&O" or a bare "&" octal ones, so "&178" stops at the 8 and
// gives 15. Without a suffix, a pattern that fits 16 bits is read as a signed 16-bit number,
// "&HFFFF" as -1, and a longer one as signed 32-bit; a "&" suffix makes "&HFFFF&" 65535 instead. A
// minus negates within 32 bits: "&H-80000001" becomes 7FFFFFFF, or 2147483647. Unlike in decimal,
// a blank after "&" or "&H" ends the number.
INSTANTIATE_TEST_SUITE_P(
    Radix, ReadNumber,
    ::testing::Values(
        ReadingCase{"&H3BBC", 15292}, ReadingCase{"&h3bbc", 15292}, ReadingCase{" &H3BBC", 15292},
        ReadingCase{"&O17", 15}, ReadingCase{"&o17", 15}, ReadingCase{"&17", 15},
        ReadingCase{"&178", 15}, ReadingCase{"&HFFFF", -1}, ReadingCase{"&H8000", -32768},
        ReadingCase{"&H7FFF", 32767}, ReadingCase{"&HFFFF&", 65535}, ReadingCase{"&O177777", -1},
        ReadingCase{"&H10000", 65536}, ReadingCase{"&HFFFFFFFF", -1},
        ReadingCase{"&H80000000", -2147483648.0}, ReadingCase{"&H-1", -1}, ReadingCase{"&H+1F", 31},
        ReadingCase{"&", 0}, ReadingCase{"&H", 0}, ReadingCase{"&9", 0}, ReadingCase{"& H1F", 0},
        ReadingCase{"&H 1F", 0}, ReadingCase{"&H1F G", 31}, ReadingCase{"&H-0", 0},
        ReadingCase{"&HFFFF%", -1}, ReadingCase{"&H7FFFFFFF&", 2147483647},
        ReadingCase{"&H-80000000&", -2147483648.0}, ReadingCase{"&H-80000001", 2147483647},
        // Digits beyond 32 bits push the high ones out of the accumulator.
        ReadingCase{"&H100000000", 0}, ReadingCase{"&H123456789", 0x23456789},
        ReadingCase{"&H1FFFFFFFF", -1}),
    text_case_name<ReadingCase>);

// The radix forms at the limits of "%" and "&" (the decimal limits are among the suffixes
// above), and "!" and "#", which take any value. A radix "-0" is no negative number.
INSTANTIATE_TEST_SUITE_P(
    SuffixLimits, ReadNumber,
    ::testing::Values(ReadingCase{"-0%", 0}, ReadingCase{"&H7FFF%", 32767},
                      ReadingCase{"&H8000%", -32768}, ReadingCase{"&H-8000%", -32768},
                      ReadingCase{"&O77777%", 32767}, ReadingCase{"&O100000%", -32768},
                      ReadingCase{"&H-0%", 0}, ReadingCase{"&H8000&", 32768},
                      ReadingCase{"&H-0&", 0}, ReadingCase{"40000!", 40000},
                      ReadingCase{"-32769!", -32769}, ReadingCase{"2147483648!", 2147483648.0},
                      ReadingCase{"-2147483649!", -2147483649.0}, ReadingCase{"1E38!", 1E38},
                      ReadingCase{"&H80000000!", -2147483648.0}, ReadingCase{"&H100000000!", 0},
                      ReadingCase{"40000#", 40000}, ReadingCase{"-2147483649#", -2147483649.0},
                      ReadingCase{"1E300#", 1E300}, ReadingCase{"&H80000000#", -2147483648.0}),
    text_case_name<ReadingCase>);

// Rows near the edges of the double format. Underflow is no error and gives zero. The smallest
// subnormal is about 4.94E-324, and its half lies between the two 2.47...E-324 rows, so the upper
// one rounds up to it and the lower one to 0. 9007199254740993 is 2^53 + 1, midway between two
// doubles, and goes to the even one below; 9007199254740995 goes to the even one above.
INSTANTIATE_TEST_SUITE_P(
    Magnitudes, ReadNumber,
    ::testing::Values(ReadingCase{"1234567890123456789", 1.23456789012345678E+18},
                      ReadingCase{"1234567890123456789.9", 1.23456789012345678E+18},
                      ReadingCase{"0.1234567890123456789", 0.123456789012345678},
                      ReadingCase{"1E38", 1E+38}, ReadingCase{"3.4028235E38", 3.4028235E38},
                      ReadingCase{"1E-400", 0}, ReadingCase{"1E-40000", 0},
                      ReadingCase{"-1E-400", -0.0}, ReadingCase{"1E-99999999999", 0},
                      ReadingCase{"1E-40", 1E-40},
                      ReadingCase{"4.9406564584124654E-324", 4.9406564584124654E-324},
                      ReadingCase{"2.4703282292062328E-324", 4.9406564584124654E-324},
                      ReadingCase{"2.4703282292062327E-324", 0},
                      ReadingCase{"2.2250738585072014E-308", 2.2250738585072014E-308},
                      ReadingCase{"1.7976931348623155E308", 1.7976931348623155E308},
                      ReadingCase{"9007199254740993", 9007199254740992.0},
                      ReadingCase{"9007199254740995", 9007199254740996.0},
                      ReadingCase{"0.99999998", 0.99999998}, ReadingCase{"0.99999997", 0.99999997}),
    text_case_name<ReadingCase>);

// Only the first 255 characters from where the number begins take part.
INSTANTIATE_TEST_SUITE_P(ExaminedCharacters, ReadNumber,
                         ::testing::Values(ReadingCase{std::string(300, ' ') + "15300", 15300},
                                           ReadingCase{std::string(254, '0') + "12", 1},
                                           ReadingCase{std::string(255, '1') + "%",
                                                       1.11111111111111111E+254},
                                           ReadingCase{"." + std::string(253, '0') + "15", 1E-254},
                                           ReadingCase{"&H" + std::string(255, '0') + "1", 0},
                                           ReadingCase{"&H" + std::string(254, '0') + "1F", 1}),
                         text_case_name<ReadingCase>);

struct FailingCase {
  std::string text;
  ErrorCode error;
};

void PrintTo(const FailingCase& failing, std::ostream* out) {
  *out << '"' << failing.text << '"';
}

class ReadNumberFails : public ::testing::TestWithParam<FailingCase> {};

TEST_P(ReadNumberFails, WithTheNumberedError) {
  // Just the error is compared; these cases set no rule for the value returned beside it.
  EXPECT_EQ(read_number(GetParam().text).error, GetParam().error);
}

// "%" and "&" refuse more than values out of range. A point or an exponent is a mismatch even when
// the value is whole, as in "1.%" and "1E2%", and so is a suffix with no digits before it, though
// the same text without the suffix reads as 0. Radix digits pushed out of 32 bits still count
// here: "&H100000000&" fails, while "&H100000000" gives 0.
INSTANTIATE_TEST_SUITE_P(
    TypeMismatch, ReadNumberFails,
    ::testing::Values(
        FailingCase{"40000%", error::type_mismatch}, FailingCase{"32768%", error::type_mismatch},
        FailingCase{"32768 %", error::type_mismatch}, FailingCase{"-32769%", error::type_mismatch},
        FailingCase{"1.5%", error::type_mismatch}, FailingCase{"1E2%", error::type_mismatch},
        FailingCase{"1.%", error::type_mismatch}, FailingCase{"%", error::type_mismatch},
        FailingCase{"-%", error::type_mismatch}, FailingCase{"E5%", error::type_mismatch},
        FailingCase{"1.5&", error::type_mismatch}, FailingCase{"2147483648&", error::type_mismatch},
        FailingCase{"-2147483649&", error::type_mismatch},
        FailingCase{"12345678901234567890&", error::type_mismatch},
        FailingCase{"&H%", error::type_mismatch}, FailingCase{"&%", error::type_mismatch},
        FailingCase{"&HFFFFFFFF&", error::type_mismatch},
        FailingCase{"&HFFFFFFFF%", error::type_mismatch},
        FailingCase{"&H10000%", error::type_mismatch},
        FailingCase{"&H-80000001&", error::type_mismatch},
        FailingCase{"&H100000000&", error::type_mismatch},
        FailingCase{"&H100000000%", error::type_mismatch}),
    text_case_name<FailingCase>);

// One past a limit of "%" or "&" in a radix form.
INSTANTIATE_TEST_SUITE_P(SuffixLimits, ReadNumberFails,
                         ::testing::Values(FailingCase{"&H-8001%", error::type_mismatch},
                                           FailingCase{"&O200000%", error::type_mismatch},
                                           FailingCase{"&H80000000&", error::type_mismatch}),
                         text_case_name<FailingCase>);

// Overflow outranks the suffix: "1E400%" reports it rather than a type mismatch. The largest
// double itself, 1.7976931348623157E308, already counts as too large. In the last row neither the
// 200 digits nor the exponent of 200 is too large alone, but together they come to about 1E400.
INSTANTIATE_TEST_SUITE_P(
    Overflow, ReadNumberFails,
    ::testing::Values(FailingCase{"1E400", error::overflow}, FailingCase{"-1E400", error::overflow},
                      FailingCase{"1E309", error::overflow},
                      FailingCase{"1.7976931348623157E308", error::overflow},
                      FailingCase{"1E99999999999", error::overflow},
                      // Gathered without the ceiling, this exponent would wrap round to 0.
                      FailingCase{"1E4294967296", error::overflow},
                      FailingCase{"1E400%", error::overflow},
                      FailingCase{std::string(200, '9') + "E200", error::overflow}),
    text_case_name<FailingCase>);

struct NarrowingCase {
  double value;
  float single;
};

void PrintTo(const NarrowingCase& narrowing, std::ostream* out) {
  *out << std::hexfloat << narrowing.value;
}

std::string narrowing_case_name(const ::testing::TestParamInfo<NarrowingCase>& info) {
  return case_name_for_number(info.param.value);
}

class NarrowToSingle : public ::testing::TestWithParam<NarrowingCase> {};

TEST_P(NarrowToSingle, RoundsToTheNearestSingle) {
  const SingleNarrowing narrowed = narrow_to_single(GetParam().value);
  EXPECT_EQ(narrowed.error, error::none);
  EXPECT_EQ(narrowed.value, GetParam().single);
}

// The midpoint between 0.99999994 and 1 is about 0.9999999702, so 0.99999998 rounds up to 1 and
// 0.99999997 down. 0x1.fffffefffffffp+127 is the last double below the midpoint above FLT_MAX and
// so still rounds to FLT_MAX. A value too small for a single, such as 1E-50, becomes 0 without an
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, NarrowToSingle,
    ::testing::Values(NarrowingCase{15300, 15300.0f}, NarrowingCase{1E38, 9.99999968E+37f},
                      NarrowingCase{3.4028235E38, FLT_MAX}, NarrowingCase{-3.4028235E38, -FLT_MAX},
                      NarrowingCase{0x1.fffffefffffffp+127, FLT_MAX}, NarrowingCase{1E-40, 1E-40f},
                      NarrowingCase{1E-50, 0.0f}, NarrowingCase{0.99999998, 1.0f},
                      NarrowingCase{0.99999997, 0.99999994f},
                      // A tie goes to the even significand.
                      NarrowingCase{1 + 0x1p-24, 1.0f},
                      NarrowingCase{1 + 3 * 0x1p-24, 1 + 0x1p-22f}),
    narrowing_case_name);

class NarrowToSingleFails : public ::testing::TestWithParam<double> {};

TEST_P(NarrowToSingleFails, WithOverflow) {
  EXPECT_EQ(narrow_to_single(GetParam()).error, error::overflow);
}

// 0x1.ffffffp+127 lies exactly halfway between FLT_MAX and 2^128; the tie would go to 2^128, which
// no single holds, so overflow begins at this value and not at the next double.
INSTANTIATE_TEST_SUITE_P(BeyondTheSingleRange, NarrowToSingleFails,
                         ::testing::Values(3.4028236E38, 1E39, -1E39, 0x1.ffffffp+127,
                                           -0x1.ffffffp+127, DBL_MAX),
                         value_case_name);

// The numbers' side of the main loop: the text read, narrowed, and compared with 1.
struct FrequencyCase {
  std::string text;
  float frequency;
  bool accepted;
};

void PrintTo(const FrequencyCase& entry, std::ostream* out) {
  *out << '"' << entry.text << '"';
}

class FrequencyEntry : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyEntry, IsReadNarrowedAndCompared) {
  const NumberReading reading = read_number(GetParam().text);
  const SingleNarrowing narrowed = narrow_to_single(reading.value);
  EXPECT_EQ(reading.error, error::none);
  EXPECT_EQ(narrowed.error, error::none);
  // The comparison takes the single, not the double read: "0.99999998" is below 1 as a double but
  // narrows to 1 and is accepted.
  const float frequency = narrowed.value;
  EXPECT_EQ(frequency, GetParam().frequency);
  EXPECT_EQ(at_least(frequency, 1.0f), GetParam().accepted);
}

// Words and empty text are turned away by the comparison, not by an error: they read as 0, which
// is below 1.
INSTANTIATE_TEST_SUITE_P(
    MainLoopValues, FrequencyEntry,
    ::testing::Values(FrequencyCase{"15300", 15300.0f, true}, FrequencyCase{"1", 1.0f, true},
                      FrequencyCase{"15100", 15100.0f, true},
                      FrequencyCase{"15600", 15600.0f, true}, FrequencyCase{"0.5", 0.5f, false},
                      FrequencyCase{"", 0.0f, false}, FrequencyCase{"abc", 0.0f, false},
                      FrequencyCase{"-6000", -6000.0f, false},
                      FrequencyCase{"0.999", 0.999f, false}, FrequencyCase{"Quit", 0.0f, false},
                      FrequencyCase{"qq", 0.0f, false}, FrequencyCase{"1E+30", 1E+30f, true},
                      FrequencyCase{"0.99999998", 1.0f, true},
                      FrequencyCase{"0.99999997", 0.99999994f, false}),
    text_case_name<FrequencyCase>);

}  // namespace
