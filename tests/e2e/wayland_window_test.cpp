// The real binary at a terminal, showing its window on a Wayland compositor as a user of a
// Wayland desktop has it: Debian's weston, whose X11 back end, nested in a virtual X display
// (Xvfb), gives it a seat. Keys and the pointer go through xdotool into weston's own X window;
// pictures come from weston's screenshooter, which it serves when started with --debug.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/run_state.h"
#include "calculator/calculator.h"
#include "child_process.h"
#include "display/page_image.h"
#include "frame/start_up.h"
#include "pictures/window_picture.h"
#include "png_image.h"
#include "run_end_checks.h"
#include "test_devices.h"

namespace {

constexpr int page_width = 640;
constexpr int page_height = 350;
constexpr std::uint32_t dark_blue = 0x000055;
constexpr std::uint32_t black = 0x000000;
constexpr const char* prompt = " TRANSMIT FREQUENCY IN kHz? ";
constexpr const char* socket_name = "vez-test";

using Page = std::vector<Rgb>;  // 640 x 350, row by row

std::uint32_t rgb_value(Rgb colour) {
  return std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue;
}

// The visual page at every wait for a key of a run at the console that is typed these keys
// one at a time, as a person types them into the window.
std::vector<Page> pages_at_every_wait(std::string_view keys) {
  TestDevices devices;
  devices.system.input_console = true;
  devices.system.output_console = true;
  std::vector<Page> pages;
  devices.keyboard.at_every_wait([&pages] { pages.push_back(visual_page_rgb(display_state())); });
  devices.keyboard.type_one_by_one(keys);
  devices.keyboard.close_window();
  run_program(devices.devices(), run_calculator);
  return pages;
}

// Where the page stands in a screenshot.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width - 1; }
  int bottom() const { return top + height - 1; }
};

// The page's background is the one dark blue on weston's desktop, and every screen has it
// along the page's edges: its bounding box is the picture of the page.
std::optional<Box> page_box(const Screenshot& shot) {
  int left = shot.width, top = shot.height, right = -1, bottom = -1;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y) != dark_blue) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return Box{left, top, right - left + 1, bottom - top + 1};
}

// weston draws the pointer's arrow over what is below it, in the output's far corner where
// the test rests it: the comparisons leave that corner out.
constexpr int pointer_corner = 64;
bool under_the_pointer(const Screenshot& shot, int x, int y) {
  return x >= shot.width - pointer_corner && y >= shot.height - pointer_corner;
}

// The page pixels whose colour at their middle in the picture is another than on the page.
int pixels_unlike(const Screenshot& shot, const Box& box, const Page& page) {
  int unlike = 0;
  for (int y = 0; y < page_height; ++y) {
    for (int x = 0; x < page_width; ++x) {
      const int shot_x = box.left + (2 * x + 1) * box.width / (2 * page_width);
      const int shot_y = box.top + (2 * y + 1) * box.height / (2 * page_height);
      if (under_the_pointer(shot, shot_x, shot_y)) continue;
      unlike +=
          shot.at(shot_x, shot_y) != rgb_value(page[static_cast<std::size_t>(y * page_width + x)]);
    }
  }
  return unlike;
}

// Where the page pixels unlike the page lie, in page pixels, for a failure's message.
std::string where_unlike(const Screenshot& shot, const Box& box, const Page& page) {
  int left = page_width, top = page_height, right = -1, bottom = -1;
  for (int y = 0; y < page_height; ++y) {
    for (int x = 0; x < page_width; ++x) {
      const int shot_x = box.left + (2 * x + 1) * box.width / (2 * page_width);
      const int shot_y = box.top + (2 * y + 1) * box.height / (2 * page_height);
      if (under_the_pointer(shot, shot_x, shot_y) ||
          shot.at(shot_x, shot_y) == rgb_value(page[static_cast<std::size_t>(y * page_width + x)]))
        continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return "none";
  return "page pixels (" + std::to_string(left) + ", " + std::to_string(top) + ") to (" +
         std::to_string(right) + ", " + std::to_string(bottom) + ")";
}

// The pixels of the picture further than `tolerance` in a channel from the window's scaling
// of the page to the picture's size: whole factors up, one linear step down.
int pixels_off_the_scaled_page(const Screenshot& shot, const Box& box, const Page& page,
                               int tolerance) {
  const RgbPicture expected =
      window_picture(RgbPicture{page_width, page_height, page}, box.width, box.height);
  int off = 0;
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      if (under_the_pointer(shot, box.left + x, box.top + y)) continue;
      const std::uint32_t shown = shot.at(box.left + x, box.top + y);
      const std::uint32_t wanted = rgb_value(
          expected.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(box.width) +
                          static_cast<std::size_t>(x)]);
      for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((shown >> shift) & 0xFF);
        const int b = static_cast<int>((wanted >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
          ++off;
          break;
        }
      }
    }
  }
  return off;
}

class WaylandWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { start_compositor(1600, 1200, 1); }

  // weston's output of width x height points at the scale, in an X display with room beside
  // it: weston takes the pointer's motion only once the pointer has entered its window. Neither
  // the X server (-r) nor weston (its keyboard's repeat rate 0) repeats a key: on a busy
  // machine the release of a typed key may come later than the repeat's delay, which would
  // type it again.
  void start_compositor(int width, int height, int scale) {
    output_width_ = width * scale;
    output_height_ = height * scale;
    xvfb_.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                 std::to_string(output_width_ + pointer_room) + "x" +
                                     std::to_string(output_height_ + pointer_room) + "x24",
                                 "-nolisten", "tcp", "-r"},
        ChildOptions{});
    if (!xvfb_->await_output("\n", 15s)) {
      const ChildEnd end = xvfb_->terminate(5s);
      GTEST_SKIP() << "Xvfb could not start a virtual display: " << end.errors;
    }
    const std::string output = xvfb_->output_so_far();
    x_environment_.set_environment = {{"DISPLAY", ":" + output.substr(0, output.find('\n'))}};

    // A runtime folder of the test's own, so that the socket's name is free whatever else runs.
    std::string pattern = ::testing::TempDir() + "vez-wayland-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    runtime_folder_ = pattern;
    const std::string configuration = runtime_folder_ + "/weston.ini";
    std::ofstream(configuration) << "[keyboard]\nrepeat-rate=0\n";
    wayland_environment_.set_environment = {{"XDG_RUNTIME_DIR", runtime_folder_},
                                            {"WAYLAND_DISPLAY", socket_name}};

    ChildOptions weston_options = x_environment_;
    weston_options.set_environment.push_back({"XDG_RUNTIME_DIR", runtime_folder_});
    weston_.emplace(
        std::vector<std::string>{"weston", "--config=" + configuration, "--backend=x11-backend.so",
                                 std::string("--socket=") + socket_name, "--debug", "--use-pixman",
                                 "--idle-time=0", "--width=" + std::to_string(width),
                                 "--height=" + std::to_string(height),
                                 "--scale=" + std::to_string(scale)},
        weston_options);
    compositor_window_ =
        first_line(x_tool({"xdotool", "search", "--sync", "--class", "^Weston Compositor$"}, 30s));
    ASSERT_FALSE(compositor_window_.empty()) << "weston did not open its X window";
    // The keyboard's focus on weston's window, so that the window it gives its own focus to is
    // the active one, with its title bar's buttons lit.
    x_tool({"xdotool", "windowfocus", "--sync", compositor_window_});
    // Ready once a client sees its seat and its screenshooter.
    bool ready = false;
    for (int tries = 0; tries < 300 && !ready; ++tries) {
      const std::string globals = run_tool({"weston-info"}, wayland_environment_);
      ready = globals.find("wl_seat") != std::string::npos &&
              globals.find("weston_screenshooter") != std::string::npos;
      if (!ready) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(ready) << "weston did not answer on its socket";
    // Ready for windows once its desktop shell, a client of its own, has drawn the desktop: a
    // window mapped before that is not made the active one, and may be left without its frame.
    const auto desktop_drawn = [this](const Screenshot& shot) {
      return shot.at(output_width_ / 2, output_height_ / 2) != black;
    };
    const std::optional<Screenshot> desktop = screenshot_showing(desktop_drawn);
    ASSERT_TRUE(desktop && desktop_drawn(*desktop)) << "weston's desktop shell drew nothing";
    x_tool({"xdotool", "mousemove", std::to_string(output_width_ + pointer_room / 2),
            std::to_string(output_height_ + pointer_room / 2)});
    rest_pointer();

    vez_options_.input = ChildOptions::Input::terminal;
    vez_options_.set_environment = wayland_environment_.set_environment;
    // In the sanitizer build: the window system's libraries keep a little memory to the end.
    vez_options_.set_environment.push_back({"ASAN_OPTIONS", "detect_leaks=0"});
    // As a user of a Wayland desktop has it, without X: no driver named, no X display.
    vez_options_.unset_environment = {"DISPLAY", "SDL_VIDEODRIVER", "GDK_SCALE"};
  }

  void TearDown() override {
    if (weston_) weston_->terminate(10s);
    if (xvfb_) xvfb_->terminate(5s);
    if (!runtime_folder_.empty()) std::filesystem::remove_all(runtime_folder_);
  }

  static std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }
  std::string x_tool(const std::vector<std::string>& command,
                     std::chrono::milliseconds limit = 60s) {
    return run_tool(command, x_environment_, limit);
  }

  // The whole output as weston shows it; the screenshooter writes it into the folder it runs in.
  std::optional<Screenshot> screenshot() {
    const std::filesystem::path folder = std::filesystem::path(runtime_folder_) / "shots";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    run_tool({"sh", "-c", "cd \"$1\" && exec weston-screenshooter", "sh", folder.string()},
             wayland_environment_, 20s);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".png") return read_png_file(entry.path().string());
    return std::nullopt;
  }
  // Looks again until the screenshot shows what the predicate wants, and gives the last look
  // after half a minute: a busy machine may take long to start the program or take a picture.
  template <class Predicate>
  std::optional<Screenshot> screenshot_showing(Predicate shows) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
      std::optional<Screenshot> shot = screenshot();
      if ((shot && shows(*shot)) || std::chrono::steady_clock::now() >= deadline) return shot;
      std::this_thread::sleep_for(50ms);
    }
  }
  // The look at the output once it shows the page in a picture of the given size (any size
  // when 0), or the last look; `box` is where the page stands in it.
  std::optional<Screenshot> screenshot_of_page(const Page& page, Box& box, int width = 0,
                                               int height = 0) {
    std::optional<Screenshot> shot = screenshot_showing([&](const Screenshot& s) {
      const std::optional<Box> found = page_box(s);
      return found && (width == 0 || (found->width == width && found->height == height)) &&
             pixels_unlike(s, *found, page) == 0;
    });
    if (shot) box = page_box(*shot).value_or(Box{});
    return shot;
  }
  // Expects the page, in a picture of the given size when that is not 0; gives its box.
  Box expect_page_shown(const Page& page, const std::string& what, int width = 0, int height = 0) {
    Box box;
    const std::optional<Screenshot> shot = screenshot_of_page(page, box, width, height);
    EXPECT_TRUE(shot) << what << ": no screenshot";
    if (!shot) return box;
    EXPECT_GT(box.width, 0) << what << ": no page on the output";
    if (box.width == 0) return box;
    if (width != 0) {
      EXPECT_EQ(box.width, width) << what;
      EXPECT_EQ(box.height, height) << what;
    }
    EXPECT_EQ(pixels_unlike(*shot, box, page), 0) << what << ": " << where_unlike(*shot, box, page);
    return box;
  }

  void type(const std::vector<std::string>& keys) {
    x_tool({"xdotool", "windowfocus", "--sync", compositor_window_});
    std::vector<std::string> command{"xdotool", "key", "--delay", "20"};
    command.insert(command.end(), keys.begin(), keys.end());
    x_tool(command);
  }
  // weston draws the pointer's arrow into its pictures: it rests in the output's far corner,
  // which the comparisons leave out, in weston's window.
  void rest_pointer() {
    x_tool({"xdotool", "mousemove", std::to_string(output_width_ - 1),
            std::to_string(output_height_ - 1)});
  }
  // The pointer passes along the window's title bar, as a person's does on the way to one of
  // its buttons: the bar is drawn at once only for a window that something happens to.
  void pass_over(const Box& window) {
    for (int x = window.left + window.width / 4; x < window.right(); x += window.width / 4)
      x_tool({"xdotool", "mousemove", std::to_string(x), std::to_string(window.top - 12)});
  }
  // A click at a point of the output, as a person clicks: the pointer comes to the point, then
  // the button goes down and up; the pointer rests again after it.
  void click(int x, int y) {
    x_tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    x_tool({"xdotool", "click", "1"});
    rest_pointer();
  }
  // Clicks the title bar's button `left_of_edge` points left of the window's right edge, once
  // the bar shows it (it may be drawn a moment after the page); false if it never does.
  bool click_title_button(const Box& window, int left_of_edge);

  static constexpr int pointer_room = 64;
  int output_width_ = 0;
  int output_height_ = 0;
  std::optional<ChildProcess> xvfb_;
  std::optional<ChildProcess> weston_;
  std::string runtime_folder_;
  std::string compositor_window_;
  ChildOptions x_environment_;
  ChildOptions wayland_environment_;
  ChildOptions vez_options_;
};

// The title bar that libdecor draws above the picture at scale 1: the close button 16 points
// left of the window's right edge, the maximise button 48, both 12 points above its top. Each
// is a glyph lighter than the bar, which shows between the buttons, 16 points left of each;
// the window need not be the active one, whose glyphs are lit brighter.
constexpr int close_button_left_of_edge = 16;
constexpr int maximise_button_left_of_edge = 48;
constexpr int buttons_above_top = 12;

bool shows_button(const Screenshot& shot, int x, int y) {
  const auto red = [&shot](int at_x, int at_y) {
    return static_cast<int>((shot.at(at_x, at_y) >> 16) & 0xFF);
  };
  int lightest = 0;
  // The maximise button is a square's outline around its middle: its edges count too.
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -8; dx <= 8; ++dx) lightest = std::max(lightest, red(x + dx, y + dy));
  return lightest - red(x - 16, y - 8) > 60;
}

bool WaylandWindowTest::click_title_button(const Box& window, int left_of_edge) {
  const int x = window.right() - left_of_edge;
  const int y = window.top - buttons_above_top;
  const std::optional<Screenshot> framed = screenshot_showing([&](const Screenshot& s) {
    if (shows_button(s, x, y)) return true;
    pass_over(window);
    return false;
  });
  if (!framed || !shows_button(*framed, x, y)) return false;
  click(x, y);
  return true;
}

TEST_F(WaylandWindowTest, WithoutAnXDisplayTheWindowOpensOnWaylandAndShowsTheFourScreens) {
  // The main screen, the result of 15300, the main screen, help, the main screen, farewell.
  const std::vector<Page> pages = pages_at_every_wait("15300\r h\r q\r ");
  ASSERT_EQ(pages.size(), 13u);
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  // The first window: 1280 x 960, as the output has room for it.
  expect_page_shown(pages[0], "the main screen", 1280, 960);
  if (HasFailure()) return;
  type({"1", "5", "3", "0", "0"});
  expect_page_shown(pages[5], "the echo of 15300", 1280, 960);
  type({"Return"});
  expect_page_shown(pages[6], "the result screen", 1280, 960);
  type({"space", "h", "Return"});
  expect_page_shown(pages[9], "the help screen", 1280, 960);
  type({"space", "q", "Return"});
  expect_page_shown(pages[12], "the farewell screen", 1280, 960);
  type({"space"});
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  EXPECT_NE(end.output.find("? q\r\n"), std::string::npos) << end.output;
  EXPECT_EQ(end.errors, "");
}

// A Wayland desktop runs X programs too, and names both displays: vez takes Wayland's.
TEST_F(WaylandWindowTest, WithBothDisplaysNamedTheWindowOpensOnWayland) {
  const Page main_screen = pages_at_every_wait("").front();
  ChildOptions both = vez_options_;
  both.set_environment.push_back(x_environment_.set_environment.front());
  both.unset_environment = {"SDL_VIDEODRIVER", "GDK_SCALE"};
  ChildProcess vez({VEZ_BINARY}, both);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  expect_page_shown(main_screen, "the window on Wayland", 1280, 960);
  EXPECT_EQ(x_tool({"xdotool", "search", "--name", "^vez$"}), "") << "no window on X";
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

// A Wayland desktop matches a window with its launcher, and so its icon and name in the dock,
// by the application id the window gives the compositor: the desktop entry's name.
TEST_F(WaylandWindowTest, TheWindowCarriesTheDesktopEntrysApplicationId) {
  ChildOptions options = vez_options_;
  // The client library writes each request it sends on standard error.
  options.set_environment.push_back({"WAYLAND_DEBUG", "client"});
  options.unset_environment.push_back("SDL_VIDEO_WAYLAND_WMCLASS");
  ChildProcess vez({VEZ_BINARY}, options);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  std::vector<std::string> app_ids;
  for (std::size_t at = end.errors.find(".set_app_id("); at != std::string::npos;
       at = end.errors.find(".set_app_id(", at + 1))
    app_ids.push_back(end.errors.substr(at, end.errors.find(')', at) + 1 - at));
  EXPECT_FALSE(app_ids.empty()) << "no application id was given";
  for (const std::string& app_id : app_ids)
    EXPECT_EQ(app_id, ".set_app_id(\"io.github.vezcalc.vez\")");
}

TEST_F(WaylandWindowTest, AltEnterFillsTheOutputAndBringsTheWindowBack) {
  const Page main_screen = pages_at_every_wait("").front();
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  expect_page_shown(main_screen, "the window", 1280, 960);
  type({"alt+Return"});
  // The output is 4:3 itself: the page fills it to its edges.
  expect_page_shown(main_screen, "full screen", output_width_, output_height_);
  type({"alt+Return"});
  // Back at the size it had, with the page as it was.
  expect_page_shown(main_screen, "the window again", 1280, 960);
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
}

TEST_F(WaylandWindowTest, AMaximisedWindowKeepsThePictureAt4By3BetweenBlackBars) {
  const Page main_screen = pages_at_every_wait("").front();
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  const Box window = expect_page_shown(main_screen, "the window", 1280, 960);
  if (HasFailure()) return;
  ASSERT_TRUE(click_title_button(window, maximise_button_left_of_edge)) << "no maximise button";
  const auto maximised = [&](const Screenshot& s) {
    const std::optional<Box> found = page_box(s);
    return found && found->width > window.width && pixels_unlike(s, *found, main_screen) == 0;
  };
  const std::optional<Screenshot> shot = screenshot_showing(maximised);
  ASSERT_TRUE(shot);
  Box box;
  box = page_box(*shot).value_or(Box{});
  EXPECT_GT(box.width, window.width) << "maximised";
  // The largest 4:3 picture in the window: 4 pixels wider and 3 higher would not fit.
  EXPECT_LE(std::abs(box.width * 3 - box.height * 4), 4) << box.width << " x " << box.height;
  EXPECT_EQ(pixels_unlike(*shot, box, main_screen), 0);
  // The window spans the output's width, its picture centred between black bars.
  ASSERT_GT(box.left, 1);
  EXPECT_LE(std::abs(box.left - (output_width_ - 1 - box.right())), 1);
  const int middle = box.top + box.height / 2;
  EXPECT_EQ(shot->at(box.left / 2, middle), black);
  EXPECT_EQ(shot->at((box.right() + output_width_) / 2, middle), black);
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

// Full screen from a maximised window, and back to the maximised window. Left for its maximised
// size straight from full screen, it drew its title bar beyond that size, and the compositor
// closed its connection: the window was gone.
TEST_F(WaylandWindowTest, AMaximisedWindowGoesFullScreenAndComesBackMaximised) {
  const Page main_screen = pages_at_every_wait("").front();
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  const Box window = expect_page_shown(main_screen, "the window", 1280, 960);
  if (HasFailure()) return;
  ASSERT_TRUE(click_title_button(window, maximise_button_left_of_edge)) << "no maximise button";
  const auto maximised_box = [&](const Screenshot& s) -> std::optional<Box> {
    const std::optional<Box> found = page_box(s);
    if (found && found->width > window.width && found->width < output_width_ &&
        pixels_unlike(s, *found, main_screen) == 0)
      return found;
    return std::nullopt;
  };
  const std::optional<Screenshot> maximised =
      screenshot_showing([&](const Screenshot& s) { return maximised_box(s).has_value(); });
  ASSERT_TRUE(maximised && maximised_box(*maximised)) << "not maximised";
  const Box maximised_page = *maximised_box(*maximised);
  type({"alt+Return"});
  expect_page_shown(main_screen, "full screen", output_width_, output_height_);
  if (HasFailure()) return;
  // weston gave the keyboard to the title bar that was clicked, and full screen hides it: a
  // click on the page gives the keyboard back. The Return of Alt+Enter went up while the
  // keyboard was away, so a Return of its own first, an empty entry, which shows the main
  // screen again; then the Alt+Enter that is no repeat.
  click(output_width_ / 2, output_height_ / 2);
  type({"Return"});
  type({"alt+Return"});
  expect_page_shown(main_screen, "maximised again", maximised_page.width, maximised_page.height);
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.errors, "");
}

TEST_F(WaylandWindowTest, TheCloseButtonEndsTheRunInOrder) {
  const Page main_screen = pages_at_every_wait("").front();
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  const Box window = expect_page_shown(main_screen, "the window", 1280, 960);
  if (HasFailure()) return;
  ASSERT_TRUE(click_title_button(window, close_button_left_of_edge)) << "no close button";
  const ChildEnd end = vez.finish(20s);
  expect_ended_in_order(end, "closed by its button");
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  EXPECT_EQ(end.output.substr(end.output.rfind(prompt)), prompt) << "nothing after the prompt";
}

// A desktop at twice the usual density: weston's output at scale 2.
class WaylandDenseOutputTest : public WaylandWindowTest {
 protected:
  void SetUp() override { start_compositor(800, 600, 2); }
};

TEST_F(WaylandDenseOutputTest, AtOutputScale2ThePictureIsDrawnInTheOutputsOwnPixels) {
  const Page main_screen = pages_at_every_wait("").front();
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 30s)) << vez.finish(1s).errors;
  const Box box = expect_page_shown(main_screen, "the window");
  if (HasFailure()) return;
  // Sized in points, the window is larger than half the output in pixels.
  EXPECT_GT(box.width, output_width_ / 2);
  EXPECT_LE(std::abs(box.width * 3 - box.height * 4), 4) << box.width << " x " << box.height;
  // Sharp: the picture is the page scaled to the output's pixels in one go, not a picture of
  // half the size that the compositor doubles, whose blended rows would come in pairs.
  const std::optional<Screenshot> shot = screenshot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(pixels_off_the_scaled_page(*shot, box, main_screen, 8), 0);
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

}  // namespace
