#include "desktop/sound/bell_tone.h"

#include <gtest/gtest.h>

namespace {

TEST(BellToneTest, SquareWaveHasThePitchAndLength) {
  for (const int rate : {44100, 48000, 22050}) {
    const auto samples = square_wave(rate, 800, 100, 6000);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(rate / 10)) << rate;
    int edges = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      EXPECT_TRUE(samples[i] == 6000 || samples[i] == -6000);
      edges += samples[i] != samples[i - 1];
    }
    // 80 periods in a tenth of a second, two edges each, the last one not inside the tone.
    EXPECT_EQ(edges, 159) << rate;
    EXPECT_EQ(samples.front(), 6000);
  }
}

}  // namespace
