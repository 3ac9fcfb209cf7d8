// Arbitrary bytes as entered text: the reading gives a finite double below the largest double,
// or Overflow or Type mismatch; the narrowing of a value read gives a finite single or Overflow.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/error_code.h"
#include "numbers/numeric_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const NumberReading reading = read_number(text);
  if (reading.error != error::none) {
    if (reading.error != error::overflow && reading.error != error::type_mismatch) std::abort();
    return 0;
  }
  if (!std::isfinite(reading.value) || std::fabs(reading.value) >= DBL_MAX) std::abort();
  const SingleNarrowing narrowed = narrow_to_single(reading.value);
  if (narrowed.error != error::none) {
    if (narrowed.error != error::overflow) std::abort();
    return 0;
  }
  if (!std::isfinite(narrowed.value)) std::abort();
  return 0;
}
