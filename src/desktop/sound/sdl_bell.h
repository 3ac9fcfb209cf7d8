#pragma once
// The bell: a short tone like the PC speaker's through SDL audio, each bell a beep of its own
// after those still playing; a long burst keeps a few seconds' worth. Without an audio device
// the BEL character to the terminal, when standard output is one. Never an error.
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
  void give_up_audio();
  Uint32 time_to_close() const;
  static Uint32 close_after_last_beep(Uint32 interval, void* bell);

  StandardOutput& output_;
  bool output_is_terminal_;
  bool audio_missing_ = false;
  bool audio_started_ = false;
  // The device is open only while beeps play: an open device keeps a thread busy.
  std::mutex device_mutex_;
  SDL_AudioDeviceID device_ = 0;
  SDL_TimerID close_timer_ = 0;
  int sample_rate_ = 0;
  std::vector<std::int16_t> beep_;  // the tone, then the gap before the next one
  Uint32 queued_bytes_limit_ = 0;
};
