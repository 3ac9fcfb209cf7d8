#pragma once
// The audible signal.
#include <cstdint>

class Bell {
 public:
  virtual ~Bell() = default;
  virtual void ring() = 0;
};

// How the bell sounds wherever it has a tone of its own, in the window and on the web page: the
// PC speaker's beep, a square wave, each ring heard after the ones before it with a short
// silence between; rings beyond a queue this long are dropped, so the program never waits.
namespace bell_tone {
inline constexpr int frequency = 800;  // Hz
inline constexpr int milliseconds = 100;
inline constexpr std::int16_t amplitude = 6000;  // of a 16-bit sample's full scale, 32768
inline constexpr int gap_milliseconds = 50;
inline constexpr int longest_queue_milliseconds = 2000;
}  // namespace bell_tone
