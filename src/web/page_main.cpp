// The web page's program: the calculator on the page's canvas, its keys from the browser, the
// bell through Web Audio. The page is the console: the report is drawn on the page and the
// closing wait takes a key. After the run, any key or tap starts a new one.
#include <emscripten/emscripten.h>

#include <optional>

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
  // The devices last as long as the page, in static storage: the run is called with no object
  // to be destroyed alive in this frame, where each key's wake of the program, which makes
  // the calls down to the key's wait again, would take that call out to the page's script and
  // back, for the build's exceptions.
  static PagePresenter presenter;
  static WebAudioBell bell;
  static PageKeys keyboard(bell);
  static PageSystem system;
  // A page has no standard output: what reaches the console is drawn on the page, and its text
  // told to a screen reader.
  static DiscardingOutput output;
  static std::optional<PageText> text;
  for (;;) {
    begin_run();
    // Told afresh each run: nothing of the last one is heard again.
    text.emplace();
    run_program({&presenter, &keyboard, &output, &bell, &system, &output, &*text}, run_calculator);
    keyboard.discard_waiting();
    wait_for_new_run();
  }
}
