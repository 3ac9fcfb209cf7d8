// The web page's program: the calculator on the page's canvas, its keys from the browser, the
// bell through Web Audio. The page is the console: the report is drawn on the page and the
// closing wait takes a key. After the run, any key or tap starts a new one.
#include <emscripten/emscripten.h>

#include "calculator/calculator.h"
#include "devices/null_devices.h"
#include "frame/start_up.h"
#include "web/page_keys.h"
#include "web/page_presenter.h"
#include "web/page_text.h"
#include "web/web_audio_bell.h"

namespace {

EM_JS(void, begin_run, (), { vezPage.beginRun(); });

// Resolves on the first key or tap after the run ended.
EM_ASYNC_JS(void, wait_for_new_run, (), { await vezPage.nextRun(); });

}  // namespace

int main() {
  PagePresenter presenter;
  WebAudioBell bell;
  PageKeys keyboard(bell);
  SignalFreeSystem system(true);  // both handles are the console
  // A page has no standard output: what reaches the console is drawn on the page, and its text
  // told to a screen reader.
  DiscardingOutput output;
  for (;;) {
    begin_run();
    // Told afresh each run: nothing of the last one is heard again.
    PageText text;
    run_program({&presenter, &keyboard, &output, &bell, &system, &output, &text},
                run_calculator);
    keyboard.discard_waiting();
    wait_for_new_run();
  }
}
