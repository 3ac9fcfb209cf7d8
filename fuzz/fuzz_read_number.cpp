// Arbitrary bytes as entered text: the reading gives a finite double below the largest double,
// or ends the run with Overflow or Type mismatch; the narrowing gives a finite single or ends the
// run with Overflow.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/error_code.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "frame/reset_run.h"
#include "numbers/numeric_reading.h"
#include "test_devices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The report of an ending goes to a captured output that each input empties again.
  static TestDevices devices;
  static const bool started = (reset_run(devices.devices()), true);
  (void)started;
  devices.output.bytes_written.clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bool read = false;
  try {
    const double value = read_number(text);
    read = true;
    if (!std::isfinite(value) || std::fabs(value) >= DBL_MAX) std::abort();
    const float single = narrow_to_single(value);
    if (!std::isfinite(single)) std::abort();
  } catch (const RunEnded& ended) {
    const bool expected =
        ended.error_code == error::overflow || (!read && ended.error_code == error::type_mismatch);
    if (!expected) std::abort();
    reset_run(devices.devices());
  }
  return 0;
}
