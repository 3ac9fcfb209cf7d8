#pragma once
// Where in the calculator a fatal error arose: the return address into the calculator's code
// of the call that failed, as a segment and an offset. The same in every run of one build,
// different for different call sites. How it is found depends on the machine code can be read
// on: failing_location.cpp walks the native stack, a WebAssembly build puts its own file in its
// place.
#include <cstdint>
#include <optional>
#include <string_view>

// The calculator module as reports name it: its 8-character name field, and the paragraph at
// which its code counts as loaded.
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

// Marks a function as calculator code: its call sites are the locations reports name.
#define VEZ_CALCULATOR_CODE __attribute__((section("vez_calculator_code"), noinline))
