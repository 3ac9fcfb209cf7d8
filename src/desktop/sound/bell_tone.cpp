#include "desktop/sound/bell_tone.h"

std::vector<std::int16_t> square_wave(int sample_rate, int frequency, int milliseconds,
                                      std::int16_t amplitude) {
  const long count = static_cast<long>(sample_rate) * milliseconds / 1000;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    // Which half of its period sample i falls in, in whole numbers so the wave never drifts.
    const bool high = (2L * i * frequency / sample_rate) % 2 == 0;
    samples[static_cast<std::size_t>(i)] = high ? amplitude : static_cast<std::int16_t>(-amplitude);
  }
  return samples;
}
