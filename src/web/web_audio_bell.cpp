#include "web/web_audio_bell.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(void, ring_page_bell, (), { vezPage.ringBell(); });

}  // namespace

void WebAudioBell::ring() {
  ring_page_bell();
}
