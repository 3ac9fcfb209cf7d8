// The real binary at a terminal, showing its window on a virtual X display (Xvfb), typed at
// with xdotool and looked at through xwd screenshots.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "child_process.h"
#include "run_end_checks.h"
#include "xwd_image.h"

// After the test framework: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t dark_blue = 0x000055;
constexpr std::uint32_t black = 0x000000;
constexpr const char* prompt = " TRANSMIT FREQUENCY IN kHz? ";

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

std::uint32_t page_pixel(const Screenshot& shot, int x, int y, int left = 0, int width = -1);
int white_pixels_in_rows(const Screenshot& shot, int first_row, int last_row, int first_column = 3,
                         int last_column = 78);

// The main screen: its white frame at the top, the dark blue inside.
bool shows_main_screen(const Screenshot& s) {
  return page_pixel(s, 320, 4) == white && page_pixel(s, 100, 245) == dark_blue;
}

// A report's closing wait on row 20. The main screen's key hint stands on row 20 too, from
// column 27: the closing wait's text is told apart by its start in column 1.
bool shows_closing_wait(const Screenshot& s) {
  return white_pixels_in_rows(s, 20, 20, 1, 26) > 100;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { start_x_server("1280x1024x24"); }
  // The X server keeps what was set on its root window (the X resources) when the client that
  // set it leaves (-noreset). It repeats no key (-r): on a busy machine the release of a typed
  // key may come later than the repeat's delay, which would type it again.
  void start_x_server(const std::string& screen) {
    xvfb_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", screen,
                                           "-nolisten", "tcp", "-noreset", "-r"},
                  ChildOptions{});
    if (!xvfb_->await_output("\n", 15s)) {
      const ChildEnd end = xvfb_->terminate(5s);
      GTEST_SKIP() << "Xvfb could not start a virtual display: " << end.errors;
    }
    x_environment_.set_environment = {{"DISPLAY", ":" + first_line(xvfb_->output_so_far())}};
    vez_options_ = x_environment_;
    vez_options_.input = ChildOptions::Input::terminal;
    vez_options_.set_environment.push_back({"SDL_VIDEODRIVER", "x11"});
    // In the sanitizer build: the window system's libraries keep a little memory to the end.
    vez_options_.set_environment.push_back({"ASAN_OPTIONS", "detect_leaks=0"});
    // The desktop's scale is the virtual display's alone, whatever the desktop running the
    // tests uses.
    vez_options_.unset_environment = {"WAYLAND_DISPLAY", "GDK_SCALE"};
  }
  void TearDown() override {
    if (xvfb_) xvfb_->terminate(5s);
  }

  std::string x_tool(const std::vector<std::string>& command) {
    return run_tool(command, x_environment_);
  }
  // The window on the screen: a window the program made and dropped again is never the one.
  // The search gives up with nothing when a window that it looks at is gone meanwhile, as the
  // windows that the program's start makes and drops go: then it searches again.
  std::string window_of_vez() {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
      const std::string window =
          first_line(x_tool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^vez$"}));
      if (!window.empty() || std::chrono::steady_clock::now() >= deadline) return window;
      std::this_thread::sleep_for(50ms);
    }
  }
  std::optional<Screenshot> screenshot(const std::string& window) {
    return read_xwd(x_tool({"xwd", "-silent", "-id", window}));
  }
  // The X server may show a presented frame a moment later, and a busy machine may take long
  // to start the program or to take a screenshot: looks again until the frame that the
  // predicate recognises is there, and gives the last look only after half a minute.
  template <class Predicate>
  std::optional<Screenshot> screenshot_showing(const std::string& window, Predicate shows) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::optional<Screenshot> shot;
    for (;;) {
      shot = screenshot(window);
      if ((shot && shows(*shot)) || std::chrono::steady_clock::now() >= deadline) return shot;
      std::this_thread::sleep_for(50ms);
    }
  }
  // The program's window once it shows the main screen; "" when it never does.
  std::string window_showing_main_screen() {
    const std::string window = window_of_vez();
    if (window.empty()) return "";
    const std::optional<Screenshot> shot = screenshot_showing(window, shows_main_screen);
    return shot && shows_main_screen(*shot) ? window : "";
  }
  // The look at the window once a report's closing wait shows, or none when it never does.
  std::optional<Screenshot> await_closing_wait(const std::string& window) {
    std::optional<Screenshot> shot = screenshot_showing(window, shows_closing_wait);
    if (shot && !shows_closing_wait(*shot)) shot.reset();
    return shot;
  }
  void type(const std::string& window, const std::vector<std::string>& keys) {
    x_tool({"xdotool", "windowfocus", window});
    std::vector<std::string> command{"xdotool", "key", "--delay", "20"};
    command.insert(command.end(), keys.begin(), keys.end());
    x_tool(command);
  }

  std::optional<ChildProcess> xvfb_;
  ChildOptions x_environment_;
  ChildOptions vez_options_;
};

// The colour shown at the middle of a page pixel, for a picture that fills the screenshot
// from (left, 0) at the given width.
std::uint32_t page_pixel(const Screenshot& shot, int x, int y, int left, int width) {
  if (width < 0) width = shot.width;
  return shot.at(left + (2 * x + 1) * width / 1280, (2 * y + 1) * shot.height / 700);
}

// White pixels in the text rows, inside the main screen's frame (columns 3 to 78 unless
// narrowed).
int white_pixels_in_rows(const Screenshot& shot, int first_row, int last_row, int first_column,
                         int last_column) {
  int count = 0;
  for (int y = (first_row - 1) * 14; y < last_row * 14; ++y)
    for (int x = (first_column - 1) * 8; x < last_column * 8; ++x)
      count += page_pixel(shot, x, y) == white;
  return count;
}

TEST_F(WindowTest, ShowsThePageAt4By3ThroughThePaletteAndTakesTypedKeys) {
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 20s)) << vez.finish(1s).errors;
  const std::string window = window_of_vez();
  ASSERT_FALSE(window.empty());

  const std::optional<Screenshot> main_screen = screenshot_showing(window, [](const Screenshot& s) {
    return s.width == 1280 && page_pixel(s, 320, 4) == white;
  });
  ASSERT_TRUE(main_screen);
  EXPECT_EQ(main_screen->width, 1280);
  EXPECT_EQ(main_screen->height, 960);
  // The frame: white outer and inner boxes on the dark blue of attribute 0.
  EXPECT_EQ(page_pixel(*main_screen, 320, 4), white);
  EXPECT_EQ(page_pixel(*main_screen, 4, 175), white);
  EXPECT_EQ(page_pixel(*main_screen, 10, 175), white);
  EXPECT_EQ(page_pixel(*main_screen, 630, 200), white);
  EXPECT_EQ(page_pixel(*main_screen, 7, 175), dark_blue);
  EXPECT_EQ(page_pixel(*main_screen, 100, 245), dark_blue);
  EXPECT_EQ(page_pixel(*main_screen, 2, 2), dark_blue);

  type(window, {"1", "5", "3", "0", "0", "Return"});
  ASSERT_TRUE(vez.await_output("? 15300\r\n", 10s)) << vez.finish(1s).output;
  ASSERT_TRUE(vez.await_output("<<press any key to continue>>? ", 10s));
  const std::optional<Screenshot> result_screen = screenshot_showing(
      window, [](const Screenshot& s) { return page_pixel(s, 320, 4) == dark_blue; });
  ASSERT_TRUE(result_screen);
  EXPECT_EQ(page_pixel(*result_screen, 320, 4), dark_blue);  // the frame is gone
  EXPECT_GT(white_pixels_in_rows(*result_screen, 5, 7), 200);

  // A wider window keeps the picture at 4:3, centred between black bars: 800 x 600 of the
  // 1200 x 600 window, from x = 200.
  x_tool({"xdotool", "windowsize", window, "1200", "600"});
  const std::optional<Screenshot> wide = screenshot_showing(window, [](const Screenshot& s) {
    return s.width == 1200 && s.at(100, 300) == black &&
           page_pixel(s, 320, 175, 200, 800) == dark_blue;
  });
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width, 1200);
  EXPECT_EQ(wide->height, 600);
  EXPECT_EQ(wide->at(100, 300), black);
  EXPECT_EQ(wide->at(198, 300), black);
  EXPECT_EQ(wide->at(1002, 300), black);
  EXPECT_EQ(page_pixel(*wide, 1, 175, 200, 800), dark_blue);
  EXPECT_EQ(page_pixel(*wide, 638, 175, 200, 800), dark_blue);

  type(window, {"space", "q", "Return", "space"});
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_NE(end.output.find("? q\r\n"), std::string::npos) << end.output;
  EXPECT_EQ(end.errors, "");
}

// The keypad as X's keymap gives it: with Num Lock off its cursor keys, Shift included; with
// Num Lock on its digits, and with Shift its cursor keys. The program types the digits with Num
// Lock on, or off with Shift held. The logo key's combinations (Super+V) type nothing.
TEST_F(WindowTest, TheKeypadTypesItsDigitsWithNumLockOnOrWithShift) {
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 20s)) << vez.finish(1s).errors;
  const std::string window = window_of_vez();
  ASSERT_FALSE(window.empty());

  type(window, {"x", "super+v", "shift+KP_End", "KP_Left", "shift+KP_Right", "shift+KP_Delete",
                "Num_Lock", "KP_End", "KP_Begin", "shift+KP_Home", "y", "Return"});
  EXPECT_TRUE(vez.await_output("? y6.15\r\n", 10s)) << vez.output_so_far();

  type(window, {"q", "Return", "space"});
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

TEST_F(WindowTest, AReportAtTheConsoleStandsOnThePageAndTheClosingWaitTakesAWindowKey) {
  ChildOptions at_the_console = vez_options_;
  at_the_console.output = ChildOptions::Output::terminal;
  ChildProcess vez({VEZ_BINARY}, at_the_console);
  // Nothing reaches the terminal before the report: the main screen in the window tells that
  // the prompt waits.
  const std::string window = window_showing_main_screen();
  ASSERT_FALSE(window.empty()) << "no window with the main screen";
  type(window, {"1", "E", "3", "9", "Return"});
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 10s)) << vez.finish(1s).output;
  EXPECT_NE(vez.output_so_far().find("\r\nOverflow in module VEZ      at address "),
            std::string::npos)
      << vez.output_so_far();

  // The report on row 18, the closing wait on row 20, row 19 between them left alone.
  const std::optional<Screenshot> shown = await_closing_wait(window);
  ASSERT_TRUE(shown) << "no closing wait in the window";
  EXPECT_GT(white_pixels_in_rows(*shown, 18, 18), 100);
  EXPECT_EQ(white_pixels_in_rows(*shown, 19, 19), 0);

  // Keys pressed before the wait began are dropped, so press until the wait is over.
  for (int tries = 0; tries < 50 && !vez.await_output("system\r\r\n", 200ms); ++tries)
    type(window, {"space"});
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  EXPECT_EQ(end.exit_status, 0) << "stderr: " << end.errors << " out: " << end.output;
}

// Started from a terminal, the run has two consoles: the window and the terminal. Ctrl+C at
// the terminal breaks the prompt in the window, the report and the closing wait stand on both,
// and a key at either ends the wait. A key typed at the terminal is taken whole, so that none
// of it is left for the shell, and the terminal is given back as it was.
TEST_F(WindowTest, AfterCtrlCAtTheTerminalAKeyAtTheTerminalOrInTheWindowEndsTheClosingWait) {
  for (const bool at_the_terminal : {true, false}) {
    const std::string answered = at_the_terminal ? "at the terminal" : "in the window";
    ChildOptions at_the_console = vez_options_;
    at_the_console.output = ChildOptions::Output::terminal;
    ChildProcess vez({VEZ_BINARY}, at_the_console);
    const std::string window = window_showing_main_screen();
    ASSERT_FALSE(window.empty()) << "no window with the main screen";
    vez.send("\x03");
    ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).output;
    EXPECT_NE(vez.output_so_far().find("^C*Break*\r\r\nHit any key"), std::string::npos)
        << vez.output_so_far();
    // The break stands after the prompt on row 16, the closing wait on the row below it.
    const auto closing_wait_shown = [](const Screenshot& s) {
      return white_pixels_in_rows(s, 17, 17, 1, 26) > 100;
    };
    const std::optional<Screenshot> shown = screenshot_showing(window, closing_wait_shown);
    ASSERT_TRUE(shown && closing_wait_shown(*shown)) << "no closing wait in the window";
    ASSERT_TRUE(await_raw_terminal(vez)) << "the terminal is raw while the closing wait waits";
    if (at_the_terminal) {
      vez.send("\x1b[A");  // the Up key: three bytes, one key
    } else {
      type(window, {"space"});
    }
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out) << answered;
    EXPECT_EQ(end.exit_status, 0) << answered;
    EXPECT_EQ(end.terminal_after, end.terminal_before) << answered;
    EXPECT_EQ(end.output.substr(end.output.rfind("*Break*")),
              "*Break*\r\r\nHit any key to return to system\r\r\n")
        << answered << ": the key is not echoed";
    EXPECT_EQ(vez.terminal_input_left(), "") << answered << ": nothing left for the shell";
    EXPECT_EQ(end.errors, "") << answered;
  }
}

// Started with & from a shell, the run goes on in the terminal's background, where reading the
// terminal or changing its settings would stop it: the window alone takes the closing wait's
// key, and the terminal is left to the shell.
TEST_F(WindowTest, AsABackgroundJobTheClosingWaitTakesAWindowKeyAndLeavesTheTerminalAlone) {
  ChildOptions in_background = vez_options_;
  in_background.output = ChildOptions::Output::terminal;
  in_background.shell_job = true;
  in_background.in_background = true;
  ChildProcess vez({VEZ_BINARY}, in_background);
  const std::string window = window_showing_main_screen();
  ASSERT_FALSE(window.empty()) << "no window with the main screen";
  type(window, {"1", "E", "3", "9", "Return"});
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).output;
  ASSERT_TRUE(await_closing_wait(window)) << "no closing wait in the window";
  // Keys pressed before the wait began are dropped, so press until the run is over.
  for (int tries = 0; tries < 50 && !vez.await_end(200ms); ++tries) type(window, {"space"});
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out) << "stopped in the background";
  EXPECT_TRUE(end.exited) << "killed by signal " << end.signal;
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
}

// The display may go away under the closing wait (the X server ends, a forwarded connection
// drops): the window system's library then ends the process, and the terminal that the wait
// holds raw is given back all the same.
TEST_F(WindowTest, ADisplayThatGoesAwayDuringTheClosingWaitGivesTheTerminalBack) {
  ChildOptions at_the_console = vez_options_;
  at_the_console.output = ChildOptions::Output::terminal;
  ChildProcess vez({VEZ_BINARY}, at_the_console);
  ASSERT_FALSE(window_showing_main_screen().empty()) << "no window with the main screen";
  vez.send("\x03");
  ASSERT_TRUE(vez.await_output("Hit any key to return to system", 20s)) << vez.finish(1s).output;
  ASSERT_TRUE(await_raw_terminal(vez)) << "the terminal is raw while the closing wait waits";
  xvfb_->terminate(5s);
  xvfb_.reset();
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_TRUE(end.exited) << "killed by signal " << end.signal;
  EXPECT_EQ(end.terminal_after, end.terminal_before);
}

// With the window in use and a standard output that takes nothing, the run ends at its first
// write, and the report that standard output cannot take goes to standard error.
TEST_F(WindowTest, AReportThatStandardOutputCannotTakeGoesToStandardError) {
  for (const UnwritableOutput& c : unwritable_outputs()) {
    ChildOptions options = vez_options_;
    options.output = c.output;
    ChildProcess vez({VEZ_BINARY}, options);
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out) << c.output_is;
    EXPECT_EQ(end.exit_status, 0) << c.output_is;
    EXPECT_EQ(end.terminal_after, end.terminal_before) << c.output_is;
    EXPECT_TRUE(is_report_line(end.errors, c.message)) << c.output_is << ": " << end.errors;
  }
}

// Started from a launcher: standard input from /dev/null, standard output a pipe nobody may
// read. With --window the window is the console all the same, and the handles are left alone.
ChildOptions launched_with_window(ChildOptions options) {
  options.input = ChildOptions::Input::file;
  options.input_file = "/dev/null";
  options.output = ChildOptions::Output::pipe;
  return options;
}

TEST_F(WindowTest, WithTheWindowOptionTheWindowTakesTheKeysWhateverTheStandardHandlesAre) {
  ChildProcess vez({VEZ_BINARY, "--window"}, launched_with_window(vez_options_));
  const std::string window = window_showing_main_screen();
  ASSERT_FALSE(window.empty()) << "no window with the main screen";

  type(window, {"1", "5", "3", "0", "0", "Return"});
  const auto result_shown = [](const Screenshot& s) {
    return page_pixel(s, 320, 4) == dark_blue && white_pixels_in_rows(s, 5, 7) > 200;
  };
  const std::optional<Screenshot> result_screen = screenshot_showing(window, result_shown);
  ASSERT_TRUE(result_screen) << "no screenshot of the window";
  EXPECT_TRUE(result_shown(*result_screen))
      << "top edge " << std::hex << page_pixel(*result_screen, 320, 4) << std::dec
      << ", white pixels on rows 5 to 7: " << white_pixels_in_rows(*result_screen, 5, 7);

  type(window, {"space", "q", "Return", "space"});
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.output, "") << "no transcript";
  EXPECT_EQ(end.errors, "");
}

TEST_F(WindowTest, WithTheWindowOptionAReportStandsOnThePageAndTheClosingWaitIsInTheWindow) {
  ChildProcess vez({VEZ_BINARY, "--window"}, launched_with_window(vez_options_));
  const std::string window = window_showing_main_screen();
  ASSERT_FALSE(window.empty()) << "no window with the main screen";
  type(window, {"1", "E", "3", "9", "Return"});
  const std::optional<Screenshot> shown = await_closing_wait(window);
  ASSERT_TRUE(shown) << "no closing wait in the window";
  EXPECT_GT(white_pixels_in_rows(*shown, 18, 18), 100) << "the report";

  // Keys pressed before the wait began are dropped, so press until the run is over.
  for (int tries = 0; tries < 50 && !vez.await_end(200ms); ++tries) type(window, {"space"});
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.output, "") << "the report only on the page";
  EXPECT_EQ(end.errors, "");
}

TEST_F(WindowTest, TheWindowShowsTheMonogramIconAndCarriesTheDesktopEntrysClass) {
  ChildOptions options = launched_with_window(vez_options_);
  options.unset_environment.push_back("SDL_VIDEO_X11_WMCLASS");
  ChildProcess vez({VEZ_BINARY, "--window"}, options);
  const std::string window = window_of_vez();
  ASSERT_FALSE(window.empty());
  // The desktop matches the window with its launcher by the entry's StartupWMClass.
  std::ifstream entry(std::string(VEZ_SOURCE_DIR) + "/data/io.github.vezcalc.vez.desktop");
  std::string window_class;
  for (std::string line; std::getline(entry, line);)
    if (line.starts_with("StartupWMClass=")) window_class = line.substr(line.find('=') + 1);
  EXPECT_EQ(window_class, "io.github.vezcalc.vez");
  EXPECT_EQ(x_tool({"xprop", "-id", window, "-notype", "WM_CLASS"}),
            "WM_CLASS = \"" + window_class + "\", \"" + window_class + "\"\n");

  // The icon as the taskbar reads it: width, height, then one ARGB value a pixel.
  std::istringstream icon(x_tool(
      {"xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", " $0+\n", "_NET_WM_ICON"}));
  std::string name;
  icon >> name;
  ASSERT_EQ(name, "_NET_WM_ICON") << "the window has an icon";
  std::vector<std::uint32_t> values;
  for (std::string value; std::getline(icon >> std::ws, value, ',');)
    values.push_back(static_cast<std::uint32_t>(std::stoul(value)));
  ASSERT_GE(values.size(), 2u);
  EXPECT_EQ(values[0], 64u);
  EXPECT_EQ(values[1], 64u);
  ASSERT_EQ(values.size(), 2u + 64u * 64u);
  const auto count = [&values](std::uint32_t argb) {
    return std::count(values.begin() + 2, values.end(), argb);
  };
  EXPECT_GT(count(0xFF000000u | 0xAA5500u), 100) << "the brown rings and letters";
  EXPECT_GT(count(0xFF000000u | dark_blue), 1000) << "the page's background inside the rings";
  EXPECT_GT(count(0x00000000u), 1000) << "clear around the rings";

  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

// Where a window lies on the screen: its client area, and the window manager's frame around it
// when it has one.
struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, right = 0, top = 0, bottom = 0;
  bool framed = false;
};

int number_after(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

class PlacedWindowTest : public WindowTest {
 protected:
  WindowGeometry geometry_of(const std::string& window) {
    const std::string info = x_tool({"xwininfo", "-id", window});
    WindowGeometry g;
    g.x = number_after(info, "Absolute upper-left X:");
    g.y = number_after(info, "Absolute upper-left Y:");
    g.width = number_after(info, "Width:");
    g.height = number_after(info, "Height:");
    const std::string extents = x_tool({"xprop", "-id", window, "_NET_FRAME_EXTENTS"});
    if (const auto equals = extents.find(" = "); equals != std::string::npos) {
      std::istringstream values(extents.substr(equals + 3));
      char comma = 0;
      values >> g.left >> comma >> g.right >> comma >> g.top >> comma >> g.bottom;
      g.framed = static_cast<bool>(values);
    }
    return g;
  }
  // Looks until the predicate holds, or gives the last look after ten seconds.
  template <class Predicate>
  WindowGeometry geometry_when(const std::string& window, Predicate holds) {
    WindowGeometry g;
    for (int tries = 0; tries < 200; ++tries) {
      g = geometry_of(window);
      if (holds(g)) break;
      std::this_thread::sleep_for(50ms);
    }
    return g;
  }
};

// A small laptop's screen, 1366 x 768, with a window manager that gives windows a title bar.
class FramedWindowTest : public PlacedWindowTest {
 protected:
  void SetUp() override {
    start_x_server(screen());
    if (IsSkipped()) return;
    window_manager_.emplace(std::vector<std::string>{"openbox"}, x_environment_);
    // A running window manager names itself on the root window.
    bool managed = false;
    for (int tries = 0; tries < 200 && !managed; ++tries) {
      managed = x_tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
                std::string::npos;
      if (!managed) std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(managed) << "openbox did not start";
  }
  void TearDown() override {
    if (window_manager_) window_manager_->terminate(5s);
    WindowTest::TearDown();
  }
  virtual const char* screen() const { return "1366x768x24"; }
  std::optional<ChildProcess> window_manager_;
};

// A screen with room for the window at its preferred size, whatever the frame.
class RoomyFramedWindowTest : public FramedWindowTest {
 protected:
  const char* screen() const override { return "1920x1200x24"; }
  // Centred on the screen, the frame counted: the window once the program has placed it for
  // its frame. The prompt may come out before that, while the window stands where the program
  // guessed the frame would put it, and a move or a resize then would be undone.
  static bool placed_for_its_frame(const WindowGeometry& g) {
    return g.framed && g.top > 0 && g.width == 1280 &&
           std::abs((g.x - g.left) - (1920 - (g.x + g.width + g.right))) <= 1 &&
           std::abs((g.y - g.top) - (1200 - (g.y + g.height + g.bottom))) <= 1;
  }
  // The run's window, once the run is at its prompt and the window placed for its frame;
  // empty, the failure told, where it never comes to that.
  std::string window_placed_for_its_frame(ChildProcess& vez) {
    if (!vez.await_output(prompt, 20s)) {
      ADD_FAILURE() << "no prompt: " << vez.finish(1s).errors;
      return {};
    }
    std::string window = window_of_vez();
    if (window.empty()) {
      ADD_FAILURE() << "no window of the run's";
      return {};
    }
    if (!placed_for_its_frame(geometry_when(window, placed_for_its_frame))) {
      ADD_FAILURE() << "the window was never placed";
      return {};
    }
    return window;
  }
  // Asks the window manager to maximise the window, as a task bar or a keyboard shortcut does.
  // A double-click on the title bar would count only if its second click came within the
  // window manager's double-click time, which a busy machine may let pass.
  bool ask_to_maximise(const std::string& window) {
    Display* display = XOpenDisplay(x_environment_.set_environment.front().second.c_str());
    if (display == nullptr) return false;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::stoul(window);
    request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = 1;  // add the states
    request.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    request.xclient.data.l[2] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    request.xclient.data.l[3] = 2;  // on the user's behalf
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0;
  }
};

TEST_F(FramedWindowTest, TheFirstWindowWithItsFrameLiesWithinTheScreenAt4By3) {
  constexpr int screen_width = 1366;
  constexpr int screen_height = 768;
  ChildProcess vez({VEZ_BINARY, "--window"}, launched_with_window(vez_options_));
  const std::string window = window_of_vez();
  ASSERT_FALSE(window.empty());
  // The window is framed first, then placed for its frame: looks until it fills the screen's
  // height within it.
  const auto placed = [](const WindowGeometry& g) {
    return g.framed && g.top > 0 && g.x - g.left >= 0 && g.y - g.top >= 0 &&
           g.x + g.width + g.right <= screen_width && g.y + g.height + g.bottom <= screen_height &&
           g.y + g.height + g.bottom > screen_height - 4;
  };
  const WindowGeometry g = geometry_when(window, placed);
  ASSERT_TRUE(g.framed) << "the window manager framed the window";
  EXPECT_GT(g.top, 0) << "a title bar";
  EXPECT_GE(g.x - g.left, 0);
  EXPECT_GE(g.y - g.top, 0);
  EXPECT_LE(g.x + g.width + g.right, screen_width);
  EXPECT_LE(g.y + g.height + g.bottom, screen_height);
  EXPECT_EQ(g.width * 3, g.height * 4) << g.width << " x " << g.height;
  // As large as the screen has room for: less than a row of 4:3 steps to spare.
  EXPECT_GT(g.y + g.height + g.bottom, screen_height - 4) << g.height;
  // Centred across the screen, the frame counted.
  EXPECT_NEAR(g.x - g.left, screen_width - (g.x + g.width + g.right), 1) << g.x;

  // The page fills the window it was given.
  const auto page_fills = [&g](const Screenshot& s) {
    return s.width == g.width && s.height == g.height && page_pixel(s, 320, 4) == white &&
           page_pixel(s, 100, 245) == dark_blue;
  };
  const std::optional<Screenshot> shown = screenshot_showing(window, page_fills);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(page_fills(*shown));
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

// The first window is placed for its frame once: a window the user has moved stays where it
// was put while the run draws on.
TEST_F(RoomyFramedWindowTest, AWindowTheUserMovedStaysThereWhileTheRunDraws) {
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  const std::string window = window_placed_for_its_frame(vez);
  ASSERT_FALSE(window.empty());
  x_tool({"xdotool", "windowmove", window, "100", "60"});
  const auto moved = [](const WindowGeometry& g) { return g.x - g.left == 100; };
  ASSERT_TRUE(moved(geometry_when(window, moved))) << "the window manager did not move it";

  type(window, {"1", "5", "3", "0", "0", "Return"});
  ASSERT_TRUE(vez.await_output("? 15300\r\n", 10s)) << vez.finish(1s).output;
  ASSERT_TRUE(vez.await_output("<<press any key to continue>>? ", 10s));
  const WindowGeometry after = geometry_of(window);
  EXPECT_EQ(after.x - after.left, 100) << "the window went back to its first place";
  EXPECT_EQ(after.width, 1280);
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

// Full screen from a maximised window, and back: the window is maximised again, which window
// managers forget over full screen.
TEST_F(RoomyFramedWindowTest, AMaximisedWindowComesBackMaximisedFromFullScreen) {
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  const std::string window = window_placed_for_its_frame(vez);
  ASSERT_FALSE(window.empty());
  // The window manager's states of the window, once they are the wanted ones, or the last look
  // after half a minute.
  const auto states_when = [&](const std::string& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::string states;
    for (;;) {
      states = x_tool({"xprop", "-id", window, "-notype", "_NET_WM_STATE"});
      if (states == wanted || std::chrono::steady_clock::now() >= deadline) return states;
      std::this_thread::sleep_for(50ms);
    }
  };
  const std::string maximised =
      "_NET_WM_STATE = _NET_WM_STATE_MAXIMIZED_VERT, _NET_WM_STATE_MAXIMIZED_HORZ\n";
  ASSERT_TRUE(ask_to_maximise(window));
  ASSERT_EQ(states_when(maximised), maximised);
  type(window, {"alt+Return"});
  ASSERT_EQ(states_when("_NET_WM_STATE = _NET_WM_STATE_FULLSCREEN\n"),
            "_NET_WM_STATE = _NET_WM_STATE_FULLSCREEN\n");
  type(window, {"alt+Return"});
  EXPECT_EQ(states_when(maximised), maximised);
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

// The window manager lists the windows it manages on the root window: from the start of the run
// to the main screen, only the program's one window is ever among them, never a first window that
// is dropped and made anew.
TEST_F(FramedWindowTest, TheWindowManagerIsGivenOneWindowOnly) {
  ChildProcess managed_windows({"xprop", "-root", "-spy", "_NET_CLIENT_LIST"}, x_environment_);
  ASSERT_TRUE(managed_windows.await_output("\n", 20s));
  ChildProcess vez({VEZ_BINARY, "--window"}, launched_with_window(vez_options_));
  const std::string window = window_showing_main_screen();
  ASSERT_FALSE(window.empty());
  std::ostringstream listed;
  listed << "0x" << std::hex << std::stoul(window);
  ASSERT_TRUE(managed_windows.await_output(listed.str(), 20s)) << managed_windows.output_so_far();
  const std::string history = managed_windows.terminate(5s).output;
  std::istringstream words(history);
  for (std::string word; words >> word;) {
    if (word.starts_with("0x")) {
      EXPECT_EQ(word.substr(0, word.find(',')), listed.str()) << history;
    }
  }
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

// A desktop set to twice the usual density tells X11 programs so in its X resources.
class HighDensityWindowTest : public PlacedWindowTest {
 protected:
  void SetUp() override {
    start_x_server("3000x2400x24");
    if (IsSkipped()) return;
    x_tool({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
            "Xft.antialias:\t1\nXft.dpi:\t192\n"});
    ASSERT_NE(x_tool({"xprop", "-root", "RESOURCE_MANAGER"}).find("Xft.dpi:\\t192"),
              std::string::npos);
  }
};

TEST_F(HighDensityWindowTest, TheFirstWindowIsScaledByTheDesktopsScaleFactor) {
  ChildProcess vez({VEZ_BINARY, "--window"}, launched_with_window(vez_options_));
  const std::string window = window_of_vez();
  ASSERT_FALSE(window.empty());
  const WindowGeometry g = geometry_of(window);
  EXPECT_EQ(g.width, 2560);
  EXPECT_EQ(g.height, 1920);
  EXPECT_GE(g.x, 0);
  EXPECT_GE(g.y, 0);
  EXPECT_LE(g.x + g.width, 3000);
  EXPECT_LE(g.y + g.height, 2400);
  // The page fills the larger window.
  const auto page_fills = [](const Screenshot& s) {
    return s.width == 2560 && s.height == 1920 && page_pixel(s, 320, 4) == white &&
           page_pixel(s, 4, 175) == white && page_pixel(s, 100, 245) == dark_blue;
  };
  const std::optional<Screenshot> shown = screenshot_showing(window, page_fills);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(page_fills(*shown));
  const ChildEnd end = vez.terminate(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 0);
}

TEST_F(WindowTest, CtrlCInTheStartingTerminalBreaksTheWaitForAKey) {
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 20s)) << vez.finish(1s).errors;
  kill(vez.pid(), SIGINT);
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.output.substr(end.output.rfind(prompt)), std::string(prompt) + "*Break*");
}

TEST_F(WindowTest, SigtermEndsTheRunWithoutAReport) {
  ChildProcess vez({VEZ_BINARY}, vez_options_);
  ASSERT_TRUE(vez.await_output(prompt, 20s)) << vez.finish(1s).errors;
  kill(vez.pid(), SIGTERM);
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out);
  EXPECT_EQ(end.terminal_after, end.terminal_before);
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(end.output.substr(end.output.rfind(prompt)), prompt);
}

}  // namespace
