// One whole cycle of the main loop as a headless run makes it: the main screen drawn afresh,
// the frequency typed and entered, the result screen, and the key that ends its pause. The
// handles are redirected as with `build/vez < file`, so the transcript is written too.
#include <benchmark/benchmark.h>

#include <string_view>

#include "base/devices.h"
#include "base/key_source.h"
#include "base/presenter.h"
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

void BM_WholeCycle(benchmark::State& state) {
  OffscreenPresenter presenter;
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
    const float frequency = narrow_to_single(read_number(entry));
    show_result_screen(frequency, wire_length_for(frequency));
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames"] = benchmark::Counter(static_cast<double>(presenter.presented_frames) /
                                                static_cast<double>(state.iterations()));
  state.counters["transcript_bytes"] = benchmark::Counter(static_cast<double>(output.written) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeCycle);

}  // namespace
