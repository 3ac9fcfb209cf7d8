// Writes the visual page, through the palette, at every wait for a key of a whole run at the
// console, so that another front end's page can be compared with it pixel for pixel.
//
//   reference_pages DIRECTORY KEY...
//
// Each KEY is one byte (the character of that code), "extended:N" (the extended key of code N,
// in decimal) or "break" (the break key). Both handles are the console, as in a window: a
// report is drawn on the page and the closing wait takes a key. The keys are typed one at a
// time, each when the run waits for a key, so every key is echoed before the next one comes.
// DIRECTORY/page-NNN.ppm (binary PPM, 640 x 350) is
// the page while the run waits for key NNN, counting from 000; the run ends when the keys run
// out, like a closed window. DIRECTORY/font.bin is the font table (256 glyphs of 14 rows, one
// byte a row, bit 7 leftmost), for checking text that differs between builds, such as a
// report's failing location.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/display_state.h"
#include "calculator/calculator.h"
#include "display/display_record.h"
#include "display/font.h"
#include "display/page_image.h"
#include "frame/start_up.h"
#include "test_devices.h"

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

std::optional<KeyEvent> key_named(const std::string& name) {
  if (name.size() == 1) return KeyEvent::character(static_cast<std::uint8_t>(name[0]));
  if (name == "break") return KeyEvent::break_key();
  const std::string extended = "extended:";
  if (name.rfind(extended, 0) != 0) return std::nullopt;
  char* end = nullptr;
  const long code = std::strtol(name.c_str() + extended.size(), &end, 10);
  if (*end != '\0' || end == name.c_str() + extended.size() || code < 1 || code > 255)
    return std::nullopt;
  return KeyEvent::extended(static_cast<std::uint8_t>(code));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: reference_pages DIRECTORY KEY...\n");
    return 2;
  }
  const std::string directory = argv[1];
  std::vector<KeyEvent> keys;
  for (int i = 2; i < argc; ++i) {
    const std::optional<KeyEvent> key = key_named(argv[i]);
    if (!key) {
      std::fprintf(stderr, "reference_pages: no key is named %s\n", argv[i]);
      return 2;
    }
    keys.push_back(*key);
  }
  if (!write_file(directory + "/font.bin", "", ega_font.data(), sizeof ega_font)) {
    std::fprintf(stderr, "reference_pages: cannot write in %s\n", directory.c_str());
    return 1;
  }
  // The page is pictured at every wait, then the next key handed out; a look ahead finds
  // nothing, as when a person types. Once the keys are taken, the window closes.
  TestDevices devices;
  devices.system.input_console = true;
  devices.system.output_console = true;
  std::size_t waits = 0;
  bool failed = false;
  devices.keyboard.at_every_wait([&] {
    char name[32];
    std::snprintf(name, sizeof name, "/page-%03zu.ppm", waits++);
    if (!write_page(directory + name)) failed = true;
  });
  for (const KeyEvent key : keys) {
    devices.keyboard.press(key);
    devices.keyboard.pause();
  }
  devices.keyboard.close_window();
  run_program(devices.devices(), run_calculator);
  if (failed) {
    std::fprintf(stderr, "reference_pages: cannot write the pages in %s\n", directory.c_str());
    return 1;
  }
  const auto& rest = devices.keyboard.queue;
  if (std::any_of(rest.begin(), rest.end(), [](const ScriptedKeys::Step& step) {
        return step.kind == ScriptedKeys::Step::Kind::event;
      })) {
    std::fprintf(stderr, "reference_pages: the run ended before all keys were taken\n");
    return 1;
  }
  return 0;
}
