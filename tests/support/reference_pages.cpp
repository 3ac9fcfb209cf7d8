// Writes the visual page, through the palette, at every wait for a key of a whole run at the
// console, so that another front end's page can be compared with it pixel for pixel.
//
//   reference_pages DIRECTORY KEYS
//
// Both handles are the console, as in a window: a report is drawn on the page and the closing
// wait takes a key. KEYS are typed one at a time, each when the run waits for a key, so every
// key is echoed before the next one comes. DIRECTORY/page-NNN.ppm (binary PPM, 640 x 350) is
// the page while the run waits for key NNN, counting from 000; the run ends when the keys run
// out, like a closed window. DIRECTORY/font.bin is the font table (256 glyphs of 14 rows, one
// byte a row, bit 7 leftmost), for checking text that differs between builds, such as a
// report's failing location.
#include <cstdio>
#include <string>

#include "base/devices.h"
#include "base/display_state.h"
#include "base/key_source.h"
#include "calculator/calculator.h"
#include "display/display_record.h"
#include "display/font.h"
#include "display/page_image.h"
#include "fake_system.h"
#include "frame/start_up.h"

namespace {

bool write_file(const std::string& path, const std::string& header, const void* data,
                std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                       std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

bool write_page(const std::string& path) {
  const std::vector<Rgb> image = visual_page_rgb(display_state());
  static_assert(sizeof(Rgb) == 3, "the pixels are written as packed RGB bytes");
  const std::string header =
      "P6\n" + std::to_string(screen_width) + " " + std::to_string(screen_height) + "\n255\n";
  return write_file(path, header, image.data(), image.size() * sizeof(Rgb));
}

// Pictures the page at every wait, then hands out the next key; a look ahead finds nothing,
// as when a person types.
class PicturingTypist : public KeySource {
 public:
  PicturingTypist(std::string directory, std::string keys)
      : directory_(std::move(directory)), keys_(std::move(keys)) {}
  Take take(bool wait, KeyEvent& event) override {
    if (!wait) return Take::none;
    char name[32];
    std::snprintf(name, sizeof name, "/page-%03zu.ppm", taken_);
    if (!write_page(directory_ + name)) failed = true;
    if (taken_ == keys_.size()) return Take::quit;
    event = KeyEvent::character(static_cast<std::uint8_t>(keys_[taken_++]));
    return Take::event;
  }
  void discard_waiting() override {}
  bool all_taken() const { return taken_ == keys_.size(); }
  bool failed = false;

 private:
  std::string directory_;
  std::string keys_;
  std::size_t taken_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: reference_pages DIRECTORY KEYS\n");
    return 2;
  }
  const std::string directory = argv[1];
  if (!write_file(directory + "/font.bin", "", ega_font.data(), sizeof ega_font)) {
    std::fprintf(stderr, "reference_pages: cannot write in %s\n", directory.c_str());
    return 1;
  }
  PicturingTypist typist(directory, argv[2]);
  FakeSystem console;
  console.input_console = true;
  console.output_console = true;
  Devices run_devices = default_devices();
  run_devices.keyboard = &typist;
  run_devices.system = &console;
  run_program(run_devices, run_calculator);
  if (typist.failed) {
    std::fprintf(stderr, "reference_pages: cannot write the pages in %s\n", directory.c_str());
    return 1;
  }
  if (!typist.all_taken()) {
    std::fprintf(stderr, "reference_pages: the run ended before all keys were taken\n");
    return 1;
  }
  return 0;
}
