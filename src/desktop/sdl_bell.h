#pragma once
// The bell: a short tone like the PC speaker's through SDL audio; without an audio device the
// BEL character to the terminal, when standard output is one. Never an error.
#include <SDL2/SDL.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "base/bell.h"
#include "base/standard_output.h"

class SdlBell : public Bell {
 public:
  SdlBell(StandardOutput& output, bool output_is_terminal)
      : output_(output), output_is_terminal_(output_is_terminal) {}
  ~SdlBell() override;
  SdlBell(const SdlBell&) = delete;
  SdlBell& operator=(const SdlBell&) = delete;

  void ring() override;

 private:
  bool open_device();
  static Uint32 close_after_tone(Uint32 interval, void* bell);

  StandardOutput& output_;
  bool output_is_terminal_;
  bool audio_missing_ = false;
  bool audio_started_ = false;
  // The device is open only while a tone plays: an open device keeps a thread busy.
  std::mutex device_mutex_;
  SDL_AudioDeviceID device_ = 0;
  SDL_TimerID close_timer_ = 0;
  std::vector<std::int16_t> tone_;
};
