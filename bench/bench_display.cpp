// The display's hot paths: clearing a page, a full row of text, a circle, and the whole drawing
// of the main screen with its prompt.
#include <benchmark/benchmark.h>

#include <string>

#include "base/devices.h"
#include "base/display_state.h"
#include "base/key_codes.h"
#include "calculator/main_screen.h"
#include "devices/null_devices.h"
#include "display/circle.h"
#include "display/display_record.h"
#include "display/screen_mode.h"
#include "display/shapes.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "frame/reset_run.h"
#include "test_devices.h"

namespace {

TestDevices& headless() {
  static TestDevices devices;
  return devices;
}

// The off-screen devices, the transcript thrown away as it is written.
Devices headless_devices() {
  static DiscardingOutput output;
  Devices run_devices = headless().devices();
  run_devices.output = &output;
  return run_devices;
}

void start_in_mode_9() {
  reset_run(headless_devices());
  set_screen_mode(9, 1, 1);
}

void circle(std::int16_t x, std::int16_t y, float radius) {
  set_first_point(x, y);
  draw_circle(radius, -1);
}

void bm_clear_screen(benchmark::State& bench) {
  start_in_mode_9();
  for (auto _ : bench) {
    clear_screen();
    benchmark::DoNotOptimize(display_state().pages[1][page_size / 2]);
  }
}
BENCHMARK(bm_clear_screen);

void bm_print_item_80(benchmark::State& bench) {
  start_in_mode_9();
  const std::string row(80, 'W');
  for (auto _ : bench) {
    set_cursor(5, 1);
    print_item(row);
    benchmark::DoNotOptimize(display_state().pages[1][4 * 14 * 640]);
  }
  bench.SetItemsProcessed(bench.iterations() * 80);
}
BENCHMARK(bm_print_item_80);

void bm_circle_radius_11(benchmark::State& bench) {
  start_in_mode_9();
  for (auto _ : bench) {
    circle(600, 300, 11);
    benchmark::DoNotOptimize(display_state().pages[1][300 * 640 + 611]);
  }
}
BENCHMARK(bm_circle_radius_11);

// The calculator's own main screen, its prompt answered at once by Enter.
void bm_main_screen(benchmark::State& bench) {
  reset_run(headless_devices());
  for (auto _ : bench) {
    headless().keyboard.press(key::enter);
    benchmark::DoNotOptimize(show_main_screen());
  }
}
BENCHMARK(bm_main_screen);

}  // namespace
