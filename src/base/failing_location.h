#pragma once
// Where in the calculator a fatal error arose: the return address into the calculator's code
// of the call that failed, as a segment and an offset. The same in every run of one build,
// different for different call sites. Finding it depends on what the machine lets a program see
// of its own stack: failing_location.cpp walks the native return addresses, and a WebAssembly
// build, which cannot see them, puts a file of its own in its place.
#include <cstdint>
#include <optional>
#include <string_view>

// The calculator as reports name it: its name in a field of 8 characters, and the segment its
// code's offsets count from, so that a location reads the same in every build of one source.
inline constexpr std::string_view module_name = "VEZ     ";
inline constexpr std::uint16_t calculator_segment = 0x1000;

struct FailingLocation {
  std::uint16_t segment;
  std::uint16_t offset;
};

FailingLocation find_failing_location();
// The location of a code address when it lies in the calculator's code. Async-signal-safe: the
// arithmetic fault handler names the faulting instruction with it.
std::optional<FailingLocation> calculator_location(const void* address);

// Marks a function as calculator code: its call sites are the locations reports name. Natively
// the function goes into a section of its own; in WebAssembly, which has no sections of code,
// the tag becomes part of its name, by which the build finds it in the linked module. Either way
// it is never folded into a caller, so its calls stay its own.
#ifdef __wasm__
#define VEZ_CALCULATOR_CODE __attribute__((abi_tag("vez_calculator_code"), noinline))
#else
#define VEZ_CALCULATOR_CODE __attribute__((section("vez_calculator_code"), noinline))
#endif
