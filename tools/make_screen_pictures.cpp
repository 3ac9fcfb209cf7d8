// Writes the pictures of the four screens, as the calculator draws them, from a scripted run on
// the off-screen display: main-screen.png, result-screen.png, help-screen.png and
// farewell-screen.png in the given directory, each at 640 x 480 as the window shows the page.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/display_state.h"
#include "calculator/calculator.h"
#include "display/display_record.h"
#include "display/page_image.h"
#include "display/picture_geometry.h"
#include "frame/start_up.h"
#include "pictures/png_file.h"
#include "pictures/window_picture.h"
#include "test_devices.h"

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

struct Picture {
  std::string name;
  std::unique_ptr<DisplayState> state;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_screen_pictures DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];
  // Keys typed one at a time, as a person types: nothing is ever waiting ahead, so every key
  // is echoed before the next is read.
  TestDevices devices;
  std::vector<Picture> pictures;
  for (const Stage& stage : script) {
    if (!stage.picture.empty()) {
      devices.keyboard.then([&pictures, name = stage.picture] {
        pictures.push_back({name, std::make_unique<DisplayState>(display_state())});
      });
    }
    devices.keyboard.type_one_by_one(stage.keys);
  }
  const int status = run_program(devices.devices(), run_calculator);
  if (status != 0 || pictures.size() != 4) {
    std::fprintf(stderr, "make_screen_pictures: the scripted run ended early (status %d)\n",
                 status);
    return 1;
  }
  // The page's own width at the 4:3 shape.
  const Size picture_size = largest_four_by_three({screen_width, screen_width});
  for (const auto& picture : pictures) {
    const std::string path = directory + "/" + picture.name;
    const RgbPicture page{screen_width, screen_height, visual_page_rgb(*picture.state)};
    if (!write_png(window_picture(page, picture_size.width, picture_size.height), path)) {
      std::fprintf(stderr, "make_screen_pictures: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
