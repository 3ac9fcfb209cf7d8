/*
 * Hands the bell over to the page's script: the constructor passes the tone's settings, and each
 * later ring is a bare call that relies on them.
 */
#include "web/web_audio_bell.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(void, ring_page_bell, (), { vezPage.ringBell(); });

EM_JS(void, take_bell_tone,
      (double frequency, double seconds, double volume, double gap_seconds,
       double longest_queue_seconds),
      { vezPage.takeBellTone(frequency, seconds, volume, gap_seconds, longest_queue_seconds); });

}  // namespace

WebAudioBell::WebAudioBell() {
  // Dividing by floating-point constants keeps the fractions: 250 milliseconds would go over as
  // 0.25 seconds, an amplitude of 8192 as a volume of 0.25.
  take_bell_tone(bell_tone::frequency, bell_tone::milliseconds / 1000.0,
                 bell_tone::amplitude / 32768.0, bell_tone::gap_milliseconds / 1000.0,
                 bell_tone::longest_queue_milliseconds / 1000.0);
}

void WebAudioBell::ring() {
  ring_page_bell();
}
