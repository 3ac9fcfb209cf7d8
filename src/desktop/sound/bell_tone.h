#pragma once
// The PC speaker's beep as samples: a square wave.
#include <cstdint>
#include <vector>

// Mono 16-bit samples of a square wave at the given pitch; it starts high.
std::vector<std::int16_t> square_wave(int sample_rate, int frequency, int milliseconds,
                                      std::int16_t amplitude);
