// Writes the pictures of the four screens, as the calculator draws them, from a scripted run on
// the off-screen display: main-screen.png, result-screen.png, help-screen.png and
// farewell-screen.png in the given directory, each at 640 x 480 as the window shows the page.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/devices.h"
#include "base/display_state.h"
#include "base/key_source.h"
#include "calculator/calculator.h"
#include "display/display_record.h"
#include "display/page_image.h"
#include "frame/start_up.h"
#include "pictures/png_file.h"
#include "pictures/window_picture.h"

namespace {

// One screen's keys; the screen waiting for the first of them is pictured when it is named.
struct Stage {
  std::string keys;
  std::string picture;
};

const std::vector<Stage> script = {
    {"15300", ""},
    {"\r", "main-screen.png"},
    {" ", "result-screen.png"},
    {"h\r", ""},
    {" ", "help-screen.png"},
    {"Q\r", ""},
    {" ", "farewell-screen.png"},
};

// Keys typed one at a time, as a person types: nothing is ever waiting ahead, so every key is
// echoed before the next is read.
class ScriptedTypist : public KeySource {
 public:
  Take take(bool wait, KeyEvent& event) override {
    if (!wait) return Take::none;
    if (stage_ == script.size()) return Take::end_of_input;
    const Stage& stage = script[stage_];
    if (position_ == 0 && !stage.picture.empty())
      pictures.push_back({stage.picture, std::make_unique<DisplayState>(display_state())});
    event = KeyEvent::character(static_cast<std::uint8_t>(stage.keys[position_]));
    if (++position_ == stage.keys.size()) {
      ++stage_;
      position_ = 0;
    }
    return Take::event;
  }
  void discard_waiting() override {}

  struct Picture {
    std::string name;
    std::unique_ptr<DisplayState> state;
  };
  std::vector<Picture> pictures;

 private:
  std::size_t stage_ = 0;
  std::size_t position_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_screen_pictures DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];
  ScriptedTypist typist;
  Devices run_devices = default_devices();
  run_devices.keyboard = &typist;
  const int status = run_program(run_devices, run_calculator);
  if (status != 0 || typist.pictures.size() != 4) {
    std::fprintf(stderr, "make_screen_pictures: the scripted run ended early (status %d)\n",
                 status);
    return 1;
  }
  for (const auto& picture : typist.pictures) {
    const std::string path = directory + "/" + picture.name;
    const RgbPicture page{screen_width, screen_height, visual_page_rgb(*picture.state)};
    if (!write_png(window_picture(page, 640, 480), path)) {
      std::fprintf(stderr, "make_screen_pictures: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
