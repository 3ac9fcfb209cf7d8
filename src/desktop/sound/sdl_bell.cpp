#include "desktop/sound/sdl_bell.h"

#include "desktop/process/quiet_standard_error.h"
#include "desktop/process/sdl_setup.h"
#include "desktop/sound/bell_tone.h"

namespace {

// The device closes a little after the last beep has played out.
constexpr Uint32 close_delay_milliseconds = 150;

}  // namespace

SdlBell::~SdlBell() {
  if (!audio_started_) return;
  {
    const std::lock_guard lock(device_mutex_);
    if (close_timer_ != 0) SDL_RemoveTimer(close_timer_);
    close_timer_ = 0;
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
}

void SdlBell::ring() {
  {
    const std::lock_guard lock(device_mutex_);
    if (!audio_missing_ && (device_ != 0 || open_device())) {
      const auto beep_bytes = static_cast<Uint32>(beep_.size() * sizeof(beep_[0]));
      if (SDL_GetQueuedAudioSize(device_) + beep_bytes <= queued_bytes_limit_)
        SDL_QueueAudio(device_, beep_.data(), beep_bytes);
      SDL_PauseAudioDevice(device_, 0);
      if (close_timer_ == 0)
        close_timer_ = SDL_AddTimer(time_to_close(), close_after_last_beep, this);
      return;
    }
  }
  if (output_is_terminal_) {
    output_.write("\a");
    output_.flush();
  }
}

bool SdlBell::open_device() {
  const QuietStandardError quiet;
  if (!audio_started_) {
    audio_started_ = true;
    if (!start_sdl_subsystem(SDL_INIT_AUDIO | SDL_INIT_TIMER)) {
      give_up_audio();
      return false;
    }
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    give_up_audio();
    return false;
  }
  if (beep_.empty() || obtained.freq != sample_rate_) {
    sample_rate_ = obtained.freq;
    beep_ = square_wave(sample_rate_, bell_tone::frequency, bell_tone::milliseconds,
                        bell_tone::amplitude);
    // Each beep ends in its silence, so that bells rung together are heard one by one.
    beep_.resize(beep_.size() +
                 static_cast<std::size_t>(sample_rate_ * bell_tone::gap_milliseconds / 1000));
    queued_bytes_limit_ = static_cast<Uint32>(sample_rate_) *
                          static_cast<Uint32>(bell_tone::longest_queue_milliseconds) / 1000 *
                          sizeof(beep_[0]);
  }
  return true;
}

// With no device to play on, SDL's audio goes at once: it would keep watching for devices for
// the rest of the run (ALSA's watch looks ten times a second while the prompt waits).
void SdlBell::give_up_audio() {
  audio_missing_ = true;
  audio_started_ = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
}

Uint32 SdlBell::time_to_close() const {
  const Uint32 queued_samples = SDL_GetQueuedAudioSize(device_) / sizeof(beep_[0]);
  return queued_samples * 1000 / static_cast<Uint32>(sample_rate_) + close_delay_milliseconds;
}

// On SDL's timer thread: closes the device once every beep has played, or looks again when
// the last one will have.
Uint32 SdlBell::close_after_last_beep(Uint32, void* bell) {
  auto& self = *static_cast<SdlBell*>(bell);
  const std::lock_guard lock(self.device_mutex_);
  if (self.device_ == 0) return 0;
  if (SDL_GetQueuedAudioSize(self.device_) != 0) return self.time_to_close();
  SDL_CloseAudioDevice(self.device_);
  self.device_ = 0;
  self.close_timer_ = 0;
  return 0;
}
