#include "calculator/calculator.h"

#include "base/failing_location.h"
#include "base/run_end.h"
#include "calculator/screens.h"
#include "numbers/numeric_reading.h"

namespace {

constexpr double length_numerator = 468000.0;
constexpr float lowest_frequency = 1.0f;

// Exact text equality: no case folding, no trimming beyond what line entry did.
bool is_quit(const Text& entry) {
  return entry == "q" || entry == "Q";
}
bool is_help(const Text& entry) {
  return entry == "h" || entry == "H";
}

}  // namespace

float wire_length_for(float frequency) {
  // The quotient keeps a 64-bit significand and is rounded straight to a single: going through
  // a double on the way would round twice.
  const long double quotient =
      static_cast<long double>(length_numerator) / static_cast<long double>(frequency);
  return static_cast<float>(quotient);
}

VEZ_CALCULATOR_CODE void run_calculator(Screens& screens) {
  // Kept across the passes rather than made afresh in each: each pass overwrites them.
  Text entry;
  float frequency = 0.0f;
  float wire_length = 0.0f;
  for (;;) {
    entry = screens.show_main_screen();
    if (is_quit(entry)) break;
    if (is_help(entry)) {
      screens.show_help_screen();
      continue;
    }
    // The reading and the narrowing hand their failure back and it is raised here, so that the
    // report names the step of the loop that failed: one location for the reading, another for
    // the narrowing. Narrowed before the comparison, so a value beyond the single range ends the
    // run whatever its sign.
    const NumberReading reading = read_number(entry);
    if (reading.error != error::none) raise_fatal_error(reading.error);
    const SingleNarrowing narrowed = narrow_to_single(reading.value);
    if (narrowed.error != error::none) raise_fatal_error(narrowed.error);
    frequency = narrowed.value;
    if (!at_least(frequency, lowest_frequency)) continue;
    wire_length = wire_length_for(frequency);
    screens.show_result_screen(frequency, wire_length);
  }
  screens.show_farewell_screen();
}

VEZ_CALCULATOR_CODE void run_calculator() {
  RealScreens screens;
  run_calculator(screens);
}
