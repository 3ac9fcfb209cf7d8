// Whole runs on the off-screen display: what each screen shows while it waits for its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/devices.h"
#include "base/display_state.h"
#include "base/key_source.h"
#include "calculator/calculator.h"
#include "devices/null_devices.h"
#include "display/display_record.h"
#include "expected_page.h"
#include "frame/start_up.h"
#include "page_reader.h"
#include "run_test.h"

namespace {

struct Picture {
  std::array<Page, 2> pages;
  Palette palette;
  int active_page;
  int visual_page;
};

Picture picture_of(const DisplayState& state) {
  return {state.pages, state.palette, state.active_page, state.visual_page};
}

// The keys of a run in stages, one stage per screen. When a stage's first key is taken, and
// when the keys have run out, the screen waiting for it is pictured.
class StagedKeys : public KeySource {
 public:
  explicit StagedKeys(std::vector<std::string> stages) : stages_(std::move(stages)) {}
  Take take(bool, KeyEvent& event) override {
    if (stage_ == stages_.size()) {
      if (pictures.size() == stages_.size()) pictures.push_back(picture_of(display_state()));
      return Take::end_of_input;
    }
    if (position_ == 0) pictures.push_back(picture_of(display_state()));
    event = KeyEvent::character(static_cast<std::uint8_t>(stages_[stage_][position_]));
    if (++position_ == stages_[stage_].size()) {
      ++stage_;
      position_ = 0;
    }
    return Take::event;
  }
  void discard_waiting() override {}
  std::vector<Picture> pictures;

 private:
  std::vector<std::string> stages_;
  std::size_t stage_ = 0;
  std::size_t position_ = 0;
};

class ModeAskingPresenter : public CountingPresenter {
 public:
  bool can_show_graphics() override {
    ++asked_for_mode_9;
    return true;
  }
  int asked_for_mode_9 = 0;
};

constexpr std::uint8_t white = 15;
constexpr std::uint8_t brown = 6;

Palette palette_with_dark_blue_background() {
  return {8, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
}

class WholeRunTest : public RunTest {
 protected:
  // Runs the program over the staged keys; the run ends when they run out, or by quitting.
  std::vector<Picture> run_through(std::vector<std::string> stages) {
    StagedKeys keys(std::move(stages));
    Devices run_devices = test.devices();
    run_devices.keyboard = &keys;
    run_devices.presenter = &presenter;
    EXPECT_EQ(run_program(run_devices, run_calculator), 0);
    return keys.pictures;
  }
  ModeAskingPresenter presenter;
};

const Page blank_page = [] {
  Page page;
  page.fill(0);
  return page;
}();

TEST_F(WholeRunTest, MainScreenAtThePrompt) {
  const std::vector<Picture> pictures = run_through({});
  ASSERT_EQ(pictures.size(), 1u);
  const Picture& shown = pictures[0];
  EXPECT_EQ(shown.active_page, 1);
  EXPECT_EQ(shown.visual_page, 1);
  EXPECT_EQ(shown.palette, palette_with_dark_blue_background());
  EXPECT_EQ(page_differences(shown.pages[1], expected_screen("main").pixels()), "");
  EXPECT_EQ(page_differences(shown.pages[0], blank_page), "");
}

// Spot checks of what the whole-page comparison covers, each one a promise of the screen.
TEST_F(WholeRunTest, MainScreenLandmarks) {
  const std::vector<Picture> pictures = run_through({});
  ASSERT_EQ(pictures.size(), 1u);
  const Page& page = pictures[0].pages[1];
  auto at = [&page](int x, int y) { return page[static_cast<std::size_t>(y * screen_width + x)]; };
  for (int x = 10; x <= 630; ++x) {
    ASSERT_EQ(at(x, 10), white) << x;
    ASSERT_EQ(at(x, 32), white) << x;
    ASSERT_EQ(at(x, 330), white) << x;
  }
  for (int y = 4; y <= 335; ++y) {
    ASSERT_EQ(at(4, y), white) << y;
    ASSERT_EQ(at(635, y), white) << y;
  }
  for (int x = 50; x <= 590; ++x) {
    ASSERT_EQ(at(x, 60), brown) << x;
    ASSERT_EQ(at(x, 140), brown) << x;
  }
  for (int y = 60; y <= 140; ++y) {
    ASSERT_EQ(at(50, y), brown) << y;
    ASSERT_EQ(at(590, y), brown) << y;
  }
  EXPECT_TRUE(cell_shows(page, 16, 53, '?', {white}));
  EXPECT_TRUE(cell_shows(page, 16, 54, ' ', {white}));
  // The middle letter's cell replaces the five circle pixels inside it; the lower circles are
  // drawn over their letters' cells and stay whole.
  EXPECT_TRUE(cell_shows(page, 22, 76, 'A', {brown}));
  for (const RingRow& row : ring_of_radius_10())
    for (const int dx : row.dx) {
      EXPECT_EQ(at(590 + dx, 315 + row.dy), brown);
      EXPECT_EQ(at(610 + dx, 315 - row.dy), brown);
    }
}

TEST_F(WholeRunTest, ScreensWhileTheyWaitForTheirKey) {
  const ExpectedPage result = expected_screen("result");
  const ExpectedPage help = expected_screen("help");
  const ExpectedPage farewell = expected_screen("farewell");

  struct Case {
    const char* typed;
    const ExpectedPage& page;
  };
  for (const Case& c : {Case{"15300\r", result}, Case{"h\r", help}, Case{"Q\r", farewell}}) {
    SCOPED_TRACE(c.typed);
    const std::vector<Picture> pictures = run_through({c.typed});
    ASSERT_EQ(pictures.size(), 2u);
    // The text screens inherit the main screen's page, colours and dark blue background.
    EXPECT_EQ(pictures[1].visual_page, 1);
    EXPECT_EQ(pictures[1].palette, palette_with_dark_blue_background());
    EXPECT_EQ(page_differences(pictures[1].pages[1], c.page.pixels()), "");
    EXPECT_EQ(page_differences(pictures[1].pages[0], blank_page), "");
  }
}

// The numbers keep their columns and each text follows its number directly, however wide the
// number is written: the shortest and the widest forms, on both number lines.
TEST_F(WholeRunTest, TheResultScreenWritesEachTextRightAfterItsNumber) {
  struct Case {
    const char* typed;
    const char* frequency_line;
    const char* length_line;
  };
  const Case cases[] = {
      {"1\r", " 1 Khz was the frequency you entered", " 468000 feet in length."},
      {"3.4028235E38\r", " 3.402823E+38 Khz was the frequency you entered",
       " 1.375328E-33 feet in length."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<Picture> pictures = run_through({c.typed});
    ASSERT_EQ(pictures.size(), 2u);
    ExpectedPage expected;
    expected.text(5, 21, c.frequency_line, white);
    expected.text(6, 22, " That frequeny would require a wire ", white);
    expected.text(7, 28, c.length_line, white);
    expected.text(18, 25, " <<press any key to continue>>? ", white);
    expected.invert_cell(18, 57, white);
    EXPECT_EQ(page_differences(pictures[1].pages[1], expected.pixels()), "");
  }
}

// Each visit draws the screen from nothing and sets the mode up again, which puts the default
// palette back (black until the background is given) while the cleared pixels stay cleared.
TEST_F(WholeRunTest, TheMainScreenComesBackIdenticalAfterEachOtherScreen) {
  const std::vector<Picture> pictures = run_through({"15300\r", " ", "h\r", "\x1b"});
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_EQ(presenter.asked_for_mode_9, 3);
  for (const std::size_t visit : {2u, 4u}) {
    SCOPED_TRACE(visit);
    EXPECT_EQ(pictures[visit].palette, palette_with_dark_blue_background());
    for (const int page : {0, 1})
      EXPECT_EQ(page_differences(pictures[visit].pages[page], pictures[0].pages[page]), "");
  }
}

TEST_F(WholeRunTest, QuittingEndsInOrderWithTheFarewellScreenCleared) {
  const std::vector<Picture> pictures = run_through({"q\r", "x"});
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(run_state().error_code, 0);
  EXPECT_EQ(presenter.restored, 1);
  EXPECT_EQ(display_state().mode, start_text_mode);
  EXPECT_EQ(page_differences(display_state().pages[1], blank_page), "");
}

// The web page's devices: standard output takes nothing, and both handles are the console, so
// the page is all the user sees. The run goes past every wait to the farewell screen.
TEST_F(WholeRunTest, ARunWhoseStandardOutputTakesNothingGoesThroughEveryScreen) {
  test.system.input_console = true;
  test.system.output_console = true;
  StagedKeys keys({"15300\r", " ", "h\r", " ", "q\r", " "});
  DiscardingOutput output;
  Devices run_devices = test.devices();
  run_devices.keyboard = &keys;
  run_devices.presenter = &presenter;
  run_devices.output = &output;
  EXPECT_EQ(run_program(run_devices, run_calculator), 0);
  EXPECT_EQ(run_state().error_code, 0);
  ASSERT_EQ(keys.pictures.size(), 6u);
  EXPECT_TRUE(cell_shows(keys.pictures[1].pages[1], 7, 29, '3', {white}));
  EXPECT_TRUE(cell_shows(keys.pictures[5].pages[1], 13, 34, 'T', {white}));
  EXPECT_EQ(presenter.restored, 1);
}

}  // namespace
