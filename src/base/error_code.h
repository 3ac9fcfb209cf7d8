#pragma once
// An error code: a class in the high byte and a number in the low byte. The class decides how a
// report is written and how the run ends; a numbered error (class 00h) finds its text in the
// message catalogue at 1000h plus its number, every other code at the code itself.
#include <cstdint>

using ErrorCode = std::uint16_t;

namespace error {
// No error: what the run state holds until a run ends with one, and what an operation that
// returns its failure gives when it did not fail.
inline constexpr ErrorCode none = 0;
inline constexpr ErrorCode illegal_function_call = 5;
inline constexpr ErrorCode overflow = 6;
inline constexpr ErrorCode division_by_zero = 11;
inline constexpr ErrorCode type_mismatch = 13;
inline constexpr ErrorCode device_timeout = 24;
inline constexpr ErrorCode device_fault = 25;
inline constexpr ErrorCode out_of_paper = 27;
inline constexpr ErrorCode device_io_error = 57;
inline constexpr ErrorCode input_past_end_of_file = 62;
inline constexpr ErrorCode device_unavailable = 68;
inline constexpr ErrorCode permission_denied = 70;
inline constexpr ErrorCode disk_not_ready = 71;
inline constexpr ErrorCode disk_media_error = 72;
inline constexpr ErrorCode unprintable_error = 255;

inline constexpr ErrorCode break_key = 0x800D;

// Start-up failures, from 9800h on: their message alone, and no closing wait.
inline constexpr ErrorCode start_up_failures = 0x9800;
inline constexpr ErrorCode system_too_old = 0x9800;
inline constexpr ErrorCode out_of_memory = 0x9802;

// Low-level failures, from 9A00h on: a run-time error number and text, and exit status 255.
inline constexpr ErrorCode low_level_failures = 0x9A00;
inline constexpr ErrorCode stack_overflow = 0x9A00;
inline constexpr ErrorCode floating_point_not_loaded = 0x9A02;
inline constexpr ErrorCode integer_divide_by_zero = 0x9A03;
}  // namespace error
