#pragma once
// The magnitude of a decimal number in binary: its digits times a power of ten, formed from
// 64-bit significands and rounded once to the nearest double.
#include <cstdint>

// digits (1 to below 10^18) times 10^power, rounded once to the nearest double with ties to even,
// subnormals included. Returned as a long double so that a magnitude at or above the largest
// double stays visible; a power beyond every range gives infinity, below every range 0.
long double scale_decimal(std::uint64_t digits, int power);
