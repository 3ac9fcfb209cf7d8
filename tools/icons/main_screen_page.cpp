/*
 * Runs the display code on off-screen devices and reads the result from the pages in
 * display_state(). One function runs the whole calculator and copies the visual page at its first
 * wait; the other sets the screen mode itself and draws the rings one by one, marking each in a
 * shape of the page's size. Both supply a keyboard whose input has ended, so no key is ever waited
 * for.
 */
#include "icons/main_screen_page.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "base/display_state.h"
#include "base/key_source.h"
#include "calculator/calculator.h"
#include "devices/offscreen_devices.h"
#include "display/circle.h"
#include "display/display_record.h"
#include "display/page_image.h"
#include "display/screen_mode.h"
#include "display/shapes.h"
#include "display/text_cursor.h"
#include "frame/reset_run.h"
#include "frame/start_up.h"

namespace {

// The keyboard of a run that is only looked at: the input has ended, and each read that would
// wait hands the run's state to the watcher first.
class EndedInput : public KeySource {
 public:
  explicit EndedInput(std::function<void()> at_wait) : at_wait_(std::move(at_wait)) {}
  Take take(bool wait, KeyEvent&) override {
    // A look ahead does not call the watcher, so the page is taken only at a real wait.
    if (wait) at_wait_();
    return Take::end_of_input;
  }
  void discard_waiting() override {}

 private:
  std::function<void()> at_wait_;
};

}  // namespace

RgbPicture draw_main_screen_page() {
  // The visual page at the first wait for a key; the input ends there.
  OffscreenDevices devices;
  std::unique_ptr<std::vector<Rgb>> page;
  EndedInput keyboard([&page] {
    // Copied at once, because the run goes on drawing after this; a later wait leaves the first
    // copy as it is.
    if (!page) page = std::make_unique<std::vector<Rgb>>(visual_page_rgb(display_state()));
  });
  run_program(devices.devices(keyboard), run_calculator);
  if (!page) return {};
  return {screen_width, screen_height, std::move(*page)};
}

MonogramShape draw_monogram_shape() {
  MonogramShape shape(page_size, MonogramPart::outside);
  OffscreenDevices devices;
  EndedInput keyboard([] {});
  reset_run(devices.devices(keyboard));
  set_screen_mode(9, 1, 1);
  for (const MonogramRing& ring : monogram_rings) {
    // Each ring needs an empty page, or the edges found below would span the earlier rings too.
    // Their marks are kept in `shape`.
    clear_screen();
    set_first_point(static_cast<std::int16_t>(ring.x), static_cast<std::int16_t>(ring.y));
    draw_circle(static_cast<float>(ring.radius), 15);
    const Page& page = display_state().pages[1];
    for (std::size_t row = 0; row < screen_height; ++row) {
      const std::size_t start = row * screen_width;
      // On a row without pixels these stay at 640 and 0, so the filling loop does not run. Pixels
      // at 100 and 200 give those two as the edges.
      std::size_t left = screen_width;
      std::size_t right = 0;
      for (std::size_t x = 0; x < screen_width; ++x) {
        if (page[start + x] == 0) continue;
        left = std::min(left, x);
        right = x;
        shape[start + x] = MonogramPart::on_a_ring;
      }
      // Only outside pixels are filled, so a line of an earlier ring that crosses this one stays
      // marked as a line.
      for (std::size_t x = left; x < right; ++x)
        if (shape[start + x] == MonogramPart::outside)
          shape[start + x] = MonogramPart::inside_a_ring;
    }
  }
  return shape;
}
