/*
 * Walks the native call stack from the innermost frame outward and turns the first return address
 * inside the calculator's section into a segment and offset.
 */
#include "base/failing_location.h"

#include <execinfo.h>

#include <array>

// The linker brackets the calculator's code section with these; weak so that a program
// without calculator code still links.
extern "C" {
extern __attribute__((weak)) const char __start_vez_calculator_code[];
extern __attribute__((weak)) const char __stop_vez_calculator_code[];
}

std::optional<FailingLocation> calculator_location(const void* code_address) {
  const char* start = __start_vez_calculator_code;
  const char* stop = __stop_vez_calculator_code;
  const char* address = static_cast<const char*>(code_address);
  // A return address lies just past its call, so one equal to stop still counts and one equal to
  // start does not.
  if (start == nullptr || address <= start || address > stop) return std::nullopt;
  const auto linear = static_cast<std::uint32_t>(address - start);
  // Each full 64 KiB adds 1000h to the segment: 12345h bytes in gives 2000h:2345h.
  return FailingLocation{static_cast<std::uint16_t>(calculator_segment + (linear >> 16) * 0x1000),
                         static_cast<std::uint16_t>(linear & 0xFFFF)};
}

FailingLocation find_failing_location() {
  std::array<void*, 128> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  for (int i = 0; i < count; ++i)
    if (const auto location = calculator_location(frames[static_cast<std::size_t>(i)]))
      return *location;
  // No calculator frame among the innermost 128 gives offset 0.
  return {calculator_segment, 0};
}
