#include "frame/start_up.h"

#include <cfenv>
#include <limits>

#include "base/error_code.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "base/system_services.h"
#include "frame/reset_run.h"

// The decimal product and the wire length need a significand of 64 bits or more. A wider one
// (binary128 in a web page) gives the same numbers: the decimal product is rounded to a double
// by hand, and a quotient of two singles is never so close to a midpoint between singles that
// rounding it first to 64 bits or more could move it across.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "the decimal product and the wire length need a 64-bit significand");

namespace {

void start_up() {
  RunState& state = run_state();
  // Rounding to nearest for all arithmetic. Overflow and invalid results are checked by the
  // numeric code itself; hardware traps stay off so that libraries never fault.
  if (std::fesetround(FE_TONEAREST) != 0) raise_fatal_error(error::floating_point_not_loaded);
  std::feclearexcept(FE_ALL_EXCEPT);
  devices().system->take_over_signals();
  state.signals_taken_over = true;
  // The standard handles were tested when the run was reset (handle 1, then handle 0).
  devices().system->take_over_break();
  state.break_taken_over = true;
}

}  // namespace

int run_program(const Devices& run_devices, void (*calculator)()) {
  try {
    reset_run(run_devices);
    start_up();
    calculator();
    end_run();
  } catch (const RunEnded& ended) {
    return ended.exit_status;
  }
}
