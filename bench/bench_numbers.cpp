// The number text form and the numeric reading on the values and entries the calculator meets.
#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "numbers/number_text.h"
#include "numbers/numeric_reading.h"

namespace {

// The value arrives as a run-time argument, and DoNotOptimize uses each result, so the formatting
// cannot be dropped from the loop.
void format_value(benchmark::State& state, float value) {
  for (auto _ : state) benchmark::DoNotOptimize(format_single(value));
}

// The string is built before the timed loop starts, so its construction is not measured.
void read_text(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(read_number(text));
}

BENCHMARK_CAPTURE(format_value, frequency_15300, 15300.0f);
BENCHMARK_CAPTURE(format_value, wire_length_30_58824, 30.58823585510254f);
BENCHMARK_CAPTURE(format_value, tiny_wire_length, 1.3753284822975725E-33f);
BENCHMARK_CAPTURE(format_value, largest_single, std::numeric_limits<float>::max());
// About 1.4E-45, with a single significant bit.
BENCHMARK_CAPTURE(format_value, smallest_subnormal, std::numeric_limits<float>::denorm_min());

BENCHMARK_CAPTURE(read_text, whole_15300, std::string("15300"));
BENCHMARK_CAPTURE(read_text, fraction_with_unit, std::string("  15.3 kHz"));
BENCHMARK_CAPTURE(read_text, exponent_1E38, std::string("1E38"));
// Below the smallest normal single, about 1.18E-38; only the reading is timed, without
// narrow_to_single.
BENCHMARK_CAPTURE(read_text, exponent_1E_minus_40, std::string("1E-40"));
// Hexadecimal 3BBC is 15292.
BENCHMARK_CAPTURE(read_text, radix_3BBC, std::string("&H3BBC"));
// As long as an edit line may get; the number is about 7.8E254, far beyond a single.
BENCHMARK_CAPTURE(read_text, longest_entry, std::string(255, '7'));

}  // namespace
