// The failing location in WebAssembly, where no return address can be read. The build marks
// every call the calculator's code makes (tools/call_sites/mark_call_sites.py): just before the
// call, the module's global vez_call_site is given the place after it, counted from the start of
// the calculator's code, as a return address would be. The calls below the calculator never
// call back into it, so when an operation fails, the global still names the calculator's call
// that led there. The places are fixed for one build and different for every call site, in
// every engine alike.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "base/failing_location.h"

namespace {

EM_JS(std::uint32_t, last_calculator_call, (), {
  return Module['asm']['vez_call_site'].value >>> 0;
});

}  // namespace

FailingLocation find_failing_location() {
  const std::uint32_t place = last_calculator_call();
  return {static_cast<std::uint16_t>(calculator_segment + (place >> 16) * 0x1000),
          static_cast<std::uint16_t>(place & 0xFFFF)};
}
