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

// The program is suspended meanwhile, so the page goes on taking keys and drawing.
EM_ASYNC_JS(void, let_page_time_pass, (int milliseconds),
            { await new Promise((resolve) => setTimeout(resolve, milliseconds)); });

// Both handles are the console, and time passes as the page's timers tell it.
class PageSystem final : public SignalFreeSystem {
 public:
  PageSystem() : SignalFreeSystem(true) {}
  void let_time_pass(std::chrono::milliseconds span) override {
    let_page_time_pass(static_cast<int>(span.count()));
  }
};

}  // namespace

int main() {
  PagePresenter presenter;
  WebAudioBell bell;
  PageKeys keyboard(bell);
  PageSystem system;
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
