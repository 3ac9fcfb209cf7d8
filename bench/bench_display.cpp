// The display's hot paths: clearing a page, a full row of text, a circle, and the whole drawing
// of the main screen up to its prompt.
#include <benchmark/benchmark.h>

#include <string>

#include "base/devices.h"
#include "base/display_state.h"
#include "discarding_output.h"
#include "display/circle.h"
#include "display/display_record.h"
#include "display/screen_mode.h"
#include "display/shapes.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "frame/reset_run.h"
#include "test_devices.h"

namespace {

// The off-screen devices, the transcript thrown away as it is written.
Devices headless_devices() {
  static TestDevices devices;
  static DiscardingOutput output;
  Devices run_devices = devices.devices();
  run_devices.output = &output;
  return run_devices;
}

void start_in_mode_9() {
  reset_run(headless_devices());
  set_screen_mode(9, 1, 1);
}

void write_at(int row, int column, std::string_view text) {
  set_cursor(row, column);
  print_item(text);
  end_line();
}

void box(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  set_first_point(x1, y1);
  set_second_point(x2, y2);
  draw_box_outline(-1);
}

void circle(std::int16_t x, std::int16_t y, float radius) {
  set_first_point(x, y);
  draw_circle(radius, -1);
}

void draw_main_screen() {
  clear_screen();
  set_screen_mode(9, 1, 1);
  set_colours(15);
  box(10, 10, 630, 330);
  box(4, 4, 635, 335);
  box(10, 10, 630, 32);
  write_at(2, 3, "VER. 1.00");
  write_at(2, 27, "HALF-WAVE AERIAL SIZING TOOL");
  write_at(2, 71, "10/20/91");
  set_colours(6);
  box(50, 60, 590, 140);
  set_colours(12, 8);
  write_at(6, 20, " What we will be doing here is calculating");
  write_at(7, 21, " the length of wire needed to receive a ");
  write_at(8, 10, " a shortwave station based on the station's transmit frequency.");
  write_at(9, 15, "Due to space limitations, some lengths are impractical.");
  set_cursor(10, 18);
  set_colours(14);
  print_item("** This formula results in a half-wave antenna **.");
  end_line();
  set_cursor(22, 62);
  set_colours(6);
  print_item("TAV Software");
  end_line();
  write_at(23, 62, "Tarly, QM");
  circle(600, 300, 11);
  write_at(23, 74, "T");
  write_at(22, 76, "A");
  write_at(23, 77, "V");
  circle(610, 315, 10);
  circle(590, 315, 10);
  set_cursor(20, 27);
  set_colours(15);
  print_item("Press Q to Quit or H for Help");
  end_line();
  set_cursor(16, 27);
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

void bm_main_screen(benchmark::State& bench) {
  reset_run(headless_devices());
  for (auto _ : bench) {
    draw_main_screen();
    benchmark::DoNotOptimize(display_state().pages[1][300 * 640 + 611]);
  }
}
BENCHMARK(bm_main_screen);

}  // namespace
