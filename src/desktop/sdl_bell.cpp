/*
 * Plays the bell as a precomputed square wave on an SDL audio device that is opened on demand and
 * closed again by a timer. ring() and the timer's callback run on different threads and share the
 * device and timer handles under device_mutex_. Once audio has failed to start or to open,
 * audio_missing_ sends later bells straight to the terminal.
 */
#include "desktop/sdl_bell.h"

#include "desktop/bell_tone.h"
#include "desktop/quiet_standard_error.h"
#include "desktop/sdl_setup.h"

namespace {

constexpr int tone_frequency = 800;
constexpr int tone_milliseconds = 100;
constexpr std::int16_t tone_amplitude = 6000;
// The device closes a little after the tone has played out.
constexpr Uint32 close_delay_milliseconds = tone_milliseconds + 150;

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
      // A bell during a tone drops what is left of it and starts over, so bells never pile up.
      SDL_ClearQueuedAudio(device_);
      SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(tone_[0])));
      SDL_PauseAudioDevice(device_, 0);
      // Replacing the pending timer counts the 250 ms from the newest bell.
      if (close_timer_ != 0) SDL_RemoveTimer(close_timer_);
      close_timer_ = SDL_AddTimer(close_delay_milliseconds, close_after_tone, this);
      return;
    }
  }
  if (output_is_terminal_) {
    output_.write("\a");
    output_.flush();
  }
}

// Runs with device_mutex_ already held by ring().
bool SdlBell::open_device() {
  const QuietStandardError quiet;
  if (!audio_started_) {
    audio_started_ = true;
    if (!start_sdl_subsystem(SDL_INIT_AUDIO | SDL_INIT_TIMER)) {
      audio_missing_ = true;
      return false;
    }
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  // The last 0 allows no changes: SDL converts for the hardware, so 16-bit mono samples always
  // fit.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    audio_missing_ = true;
    return false;
  }
  if (tone_.empty())
    tone_ = square_wave(obtained.freq, tone_frequency, tone_milliseconds, tone_amplitude);
  return true;
}

// On SDL's timer thread. A bell that rang again meanwhile has queued its tone anew: the device
// then stays open for it, and that bell's own timer closes it.
Uint32 SdlBell::close_after_tone(Uint32, void* bell) {
  auto& self = *static_cast<SdlBell*>(bell);
  const std::lock_guard lock(self.device_mutex_);
  if (self.device_ != 0 && SDL_GetQueuedAudioSize(self.device_) == 0) {
    SDL_CloseAudioDevice(self.device_);
    self.device_ = 0;
    self.close_timer_ = 0;
  }
  // Zero keeps SDL from running this timer again.
  return 0;
}
