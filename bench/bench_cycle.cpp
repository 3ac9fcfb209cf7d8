// One whole cycle of the main loop as a headless run makes it: the main screen drawn afresh,
// the frequency typed and entered, the result screen, and the key that ends its pause. The
// handles are redirected as with `build/vez < file`, so the transcript is written too. Beside
// it, the floor: the page stores of a cycle and nothing else.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "base/devices.h"
#include "base/display_state.h"
#include "base/key_source.h"
#include "base/run_state.h"
#include "base/standard_output.h"
#include "calculator/calculator.h"
#include "calculator/screens.h"
#include "frame/reset_run.h"
#include "numbers/numeric_reading.h"
#include "test_devices.h"

namespace {

// Types the same frequency, Enter and the pause's key, over and over.
class EndlessKeys : public KeySource {
 public:
  Take take(bool, KeyEvent& event) override {
    event = KeyEvent::character(static_cast<std::uint8_t>(cycle[next]));
    next = (next + 1) % cycle.size();
    return Take::event;
  }
  void discard_waiting() override {}
  static constexpr std::string_view cycle = "15300\r ";
  std::size_t next = 0;
};

class CountingOutput : public StandardOutput {
 public:
  int write(std::string_view bytes) override {
    written += bytes.size();
    return 0;
  }
  int flush() override { return 0; }
  std::size_t written = 0;
};

void bm_whole_cycle(benchmark::State& state) {
  CountingPresenter presenter;
  EndlessKeys keys;
  CountingOutput output;
  TestDevices devices;  // its system has both handles redirected
  Devices run_devices = devices.devices();
  run_devices.presenter = &presenter;
  run_devices.keyboard = &keys;
  run_devices.output = &output;
  reset_run(run_devices);
  for (auto _ : state) {
    const Text entry = show_main_screen();
    const float frequency = narrow_to_single(read_number(entry).value).value;
    show_result_screen(frequency, wire_length_for(frequency));
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames"] = benchmark::Counter(static_cast<double>(presenter.presented_frames) /
                                                static_cast<double>(state.iterations()));
  state.counters["transcript_bytes"] = benchmark::Counter(static_cast<double>(output.written) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(bm_whole_cycle);

// The floor of a cycle: the stores it makes into the page, and nothing else. A cycle clears the
// page three times (the main screen, and the result screen before and after itself), writes
// 518 glyph cells (the texts of both screens and the echo of the entry, one cell per
// put_glyph call as a profile of bm_whole_cycle counts them), draws the main screen's four box
// outlines and three circles, and inverts the entry cursor's cell 14 times (twice at each of
// the six keys of the entry and at the pause). The floor makes the same stores with the
// addresses worked out beforehand.
struct CycleStores {
  static constexpr int page_clears = 3;
  static constexpr int glyph_cells = 518;
  static constexpr int cursor_inversions = 14;

  CycleStores() {
    for (const auto [x1, y1, x2, y2] :
         {std::array{10, 10, 630, 330}, {4, 4, 635, 335}, {10, 10, 630, 32}, {50, 60, 590, 140}}) {
      for (const int y : {y1, y2}) rows.push_back({y * screen_width + x1, x2 - x1 + 1});
      for (const int x : {x1, x2})
        for (int y = y1; y <= y2; ++y) pixels.push_back(y * screen_width + x);
    }
    // Rings as wide as the circles and 187/256 as tall, one pixel per step around them.
    for (const auto [cx, cy, r] : {std::array{600, 300, 11}, {610, 315, 10}, {590, 315, 10}}) {
      std::set<int> ring;
      for (int step = 0; step < 360; ++step) {
        const double angle = step * 3.14159265358979 / 180;
        const int x = cx + static_cast<int>(std::lround(r * std::cos(angle)));
        const int y = cy + static_cast<int>(std::lround(r * 187.0 / 256 * std::sin(angle)));
        ring.insert(y * screen_width + x);
      }
      pixels.insert(pixels.end(), ring.begin(), ring.end());
    }
    for (int cell = 0; cell < glyph_cells; ++cell) {
      const int row = cell / text_columns % text_rows;
      const int column = cell % text_columns;
      cells.push_back(row * cell_height * screen_width + column * cell_width);
    }
    for (std::size_t k = 0; k < glyph_rows.size(); ++k)
      glyph_rows[k] = 0x0F0F0F0F0F0F0F0Fu * (k + 1);  // varied, as glyph rows are
  }

  struct Run {
    int offset;
    int length;
  };
  std::vector<Run> rows;    // box edges along a pixel row
  std::vector<int> pixels;  // box edges down a column, circle pixels
  std::vector<int> cells;   // the top left pixel of each glyph cell
  std::array<std::uint64_t, cell_height> glyph_rows{};
  int cursor_cell = 15 * cell_height * screen_width + 54 * cell_width;  // row 16, column 55
};

void bm_whole_cycle_floor(benchmark::State& state) {
  const auto page = std::make_unique<Page>();
  const CycleStores stores;
  std::uint8_t* const pixels = page->data();
  for (auto _ : state) {
    std::memset(pixels, 0, page->size());
    benchmark::ClobberMemory();
    for (const CycleStores::Run& row : stores.rows)
      std::memset(pixels + row.offset, 15, row.length);
    for (const int pixel : stores.pixels) pixels[pixel] = 6;
    for (const int cell : stores.cells) {
      std::uint8_t* line = pixels + cell;
      for (const std::uint64_t glyph_row : stores.glyph_rows) {
        std::memcpy(line, &glyph_row, sizeof glyph_row);
        line += screen_width;
      }
    }
    for (int inversion = 0; inversion < CycleStores::cursor_inversions; ++inversion) {
      std::uint8_t* line = pixels + stores.cursor_cell;
      for (int k = 0; k < cell_height; ++k, line += screen_width) {
        std::uint64_t row = 0;
        std::memcpy(&row, line, sizeof row);
        row ^= 0x0F0F0F0F0F0F0F0Fu;
        std::memcpy(line, &row, sizeof row);
      }
    }
    benchmark::ClobberMemory();
    for (int clear = 1; clear < CycleStores::page_clears; ++clear) {
      std::memset(pixels, 0, page->size());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bm_whole_cycle_floor);

}  // namespace
