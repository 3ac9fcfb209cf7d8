/*
 * Exercises mode setting, palette entries and colours against the state the display keeps in mode
 * 9. Tests first build a state that differs from the defaults, often by drawing on both pages,
 * then make one call and compare the state with written-out values or with a snapshot taken just
 * before. The table-driven tests call restart_run for each case and set the mode again where they
 * need it, so no case inherits pages, palette or cursor from the one before.
 */
#include "display/screen_mode.h"
#include "display/display_restore.h"
#include "display/shapes.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "display_test.h"
#include "refusing_presenter.h"

namespace {

// Written out in numbers, so the checks do not lean on default_palette. Attribute 6 maps to 20,
// and attributes 8 to 15 map to 56 to 63.
constexpr Palette defaults = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

class ScreenModeTest : public DisplayTest {
 protected:
  // Something on both pages, a changed palette entry, foreground and cursor: what a second mode
  // set must keep or put back.
  void draw_on_both_pages() {
    set_screen_mode(9, 0, 0);
    write_text("page zero");
    set_screen_mode(9, 0, 1);
    // Colours and palette change only after the move to page 1, because a mode set that switches
    // pages puts the palette back to its defaults.
    set_colours(6, 8);
    set_palette_entry(3, 42);
    set_cursor(7, 12);
    write_text("page one");
  }
};

TEST_F(ScreenModeTest, FirstModeSetBlanksBothPagesAndSetsTheDefaults) {
  // Drawings left by an earlier mode 9, back on the start text screen as at the end of a run.
  draw_on_both_pages();
  restore_start_text_screen();
  // Page 0 was written in attribute 15 and page 1 in attribute 6. If the return to the text screen
  // had already erased them, the blank counts below would prove nothing.
  ASSERT_GT(count_pixels(0, 15) + count_pixels(1, 6), 0);

  set_screen_mode(9, 1, 1);
  EXPECT_EQ(state().mode, 9);
  // The call passes switch 1, yet the recorded switch is expected to be 0 afterwards.
  EXPECT_EQ(state().recorded_colour_switch, 0);
  EXPECT_EQ(count_pixels(0, 0), page_size);
  EXPECT_EQ(count_pixels(1, 0), page_size);
  EXPECT_EQ(state().palette, defaults);
  EXPECT_EQ(state().foreground, 15);
  EXPECT_EQ(state().fill, 0);
  expect_cursor(1, 1);
  // The last point starts at the centre of the 640 by 350 screen.
  EXPECT_EQ(state().last_point.x, 320);
  EXPECT_EQ(state().last_point.y, 175);
  EXPECT_EQ(state().active_page, 1);
  EXPECT_EQ(state().visual_page, 1);
  EXPECT_TRUE(run_state().display_used);
}

TEST_F(ScreenModeTest, SecondModeSetWithColourSwitchKeepsPixelsAndRestoresPaletteAndForeground) {
  draw_on_both_pages();
  const auto before = snapshot();
  set_screen_mode(9, 1, 1);
  EXPECT_TRUE(state().pages == before->pages);
  EXPECT_EQ(state().palette, defaults);
  EXPECT_EQ(state().foreground, 15);
  // The cursor stood at row 7, column 20 after the eight characters of "page one", so a cursor
  // sent home to 1, 1 would show here.
  expect_cursor(before->cursor_row, before->cursor_column);
  EXPECT_GT(state().palette_version, before->palette_version);
}

// With the same page and switch 0, the call must leave even the changed colours and palette entry
// in place.
TEST_F(ScreenModeTest, SecondModeSetWithoutColourSwitchChangesNothing) {
  set_screen_mode(9, 0, 0);
  set_colours(6, 8);
  set_palette_entry(3, 42);
  const auto before = snapshot();
  set_screen_mode(9, 0, 0);
  expect_unchanged(*before);
  EXPECT_EQ(state().mode, 9);
}

TEST_F(ScreenModeTest, OmittedArgumentsAreFilledIn) {
  struct Case {
    const char* name;
    std::optional<int> mode, colour_switch, active, visual;
    // Whether the palette went back to its defaults, seen in entry 3: 42 if kept, 3 if reset. A
    // change of either page resets it even with switch 0.
    bool reinitialised;
    int active_after, visual_after;
  };
  const Case cases[] = {
      {"nothing given: the recorded switch", {}, {}, {}, {}, false, 1, 1},
      {"mode alone: switch 0", 9, {}, {}, {}, false, 1, 1},
      {"switch alone", {}, 1, {}, {}, true, 1, 1},
      {"a non-zero switch counts as 1", 9, 200, {}, {}, true, 1, 1},
      {"visual page follows a given active page", 9, {}, 0, {}, true, 0, 0},
      {"visual page alone", 9, {}, {}, 0, true, 1, 0},
      {"both pages", 9, 0, 0, 1, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_run();
    set_screen_mode(9, 0, 1);
    set_palette_entry(3, 42);
    set_screen_mode(c.mode, c.colour_switch, c.active, c.visual);
    EXPECT_EQ(state().palette[3], c.reinitialised ? 3 : 42);
    EXPECT_EQ(state().active_page, c.active_after);
    EXPECT_EQ(state().visual_page, c.visual_after);
  }
}

TEST_F(ScreenModeTest, RefusedModeSetsChangeNothing) {
  struct Case {
    const char* name;
    std::optional<int> mode, colour_switch, active, visual;
  };
  // Some values would pass if cut to a byte: 265 becomes 9 and 256 becomes 0. The range check
  // therefore has to come before any narrowing.
  const Case cases[] = {
      {"text mode", 3, 1, {}, {}},
      {"another graphics mode", 10, {}, {}, {}},
      {"mode above a byte", 265, {}, {}, {}},
      {"negative mode", -1, {}, {}, {}},
      {"switch above a byte", 9, 256, {}, {}},
      {"active page 2", 9, {}, 2, {}},
      {"visual page 2", 9, {}, 0, 2},
      {"active page 2 with visual page 0", 9, {}, 2, 0},
      {"negative visual page", 9, {}, {}, -1},
  };
  for (const bool in_mode_9 : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (in_mode_9 ? " in mode 9" : " on the text screen"));
      restart_run();
      if (in_mode_9) draw_on_both_pages();
      expect_refused([&] { set_screen_mode(c.mode, c.colour_switch, c.active, c.visual); });
    }
  }
}

TEST_F(ScreenModeTest, DisplayWithoutModeNineIsRefused) {
  RefusingPresenter refusing;
  // The presenter is replaced before the first mode set, so the refusal has to leave the run on
  // its start text mode.
  devices().presenter = &refusing;
  expect_refused([] { set_screen_mode(9, 1, 1); });
  EXPECT_EQ(state().mode, start_text_mode);
}

TEST_F(ScreenModeTest, PaletteEntries) {
  set_screen_mode(9, 1, 1);
  set_palette_entry(15, 4);
  EXPECT_EQ(state().palette[15], 4);
  const auto before = snapshot();
  // The value -1 leaves an entry as it is, and is accepted even for attribute 200. Attribute 256
  // with -1 is refused below, so the attribute must still fit a byte.
  set_palette_entry(7, -1);
  set_palette_entry(200, -1);
  expect_unchanged(*before);

  // 1L << 33 has only zeros in its low 32 bits, so a value narrowed before the check would pass as
  // 0.
  for (const auto& [attribute, value] :
       {std::pair<int, long>{16, 1}, {0, 64}, {0, -2}, {-1, 1}, {256, -1}, {3, 1L << 33}}) {
    SCOPED_TRACE(::testing::Message() << attribute << ", " << value);
    restart_run();
    set_screen_mode(9, 1, 1);
    // clang 14 cannot capture structured bindings: they are copied into the lambda.
    expect_refused(
        [&, attribute = attribute, value = value] { set_palette_entry(attribute, value); });
  }
}

TEST_F(ScreenModeTest, BackgroundRecoloursAttributeZeroAndForegroundAppliesToLaterText) {
  set_screen_mode(9, 1, 1);
  set_first_point(10, 10);
  set_second_point(100, 100);
  draw_box_outline(-1);
  set_colours(6);
  write_text("X");
  const auto before = snapshot();
  set_colours(12, 8);
  // The background changes through palette entry 0 alone; no pixel is rewritten, and text already
  // drawn in attribute 6 keeps its attribute.
  EXPECT_TRUE(state().pages == before->pages);
  EXPECT_EQ(state().palette[0], 8);
  EXPECT_EQ(state().palette[15], 63);
  EXPECT_EQ(state().palette[6], 20);
  EXPECT_EQ(state().fill, 0);
  write_text("Y");
  EXPECT_TRUE(cell_shows(1, 1, 2, 'Y', 12));

  clear_screen();
  EXPECT_EQ(count_pixels(1, 0), page_size);
  // Clearing writes attribute 0, so the blank page still shows in the chosen background colour 8.
  EXPECT_EQ(state().palette[0], 8);
  expect_cursor(1, 1);
}

// The last value of each range is still a colour: white for the background, attribute 15.
TEST_F(ScreenModeTest, ColoursAtTheEndsOfTheirRangesAreAccepted) {
  set_screen_mode(9, 1, 1);
  set_colours(15, 63);
  EXPECT_EQ(state().foreground, 15);
  EXPECT_EQ(state().palette[0], 63);
  set_colours(0, 0);
  EXPECT_EQ(state().foreground, 0);
  EXPECT_EQ(state().palette[0], 0);
  set_palette_entry(15, 0);
  set_palette_entry(0, 63);
  EXPECT_EQ(state().palette[15], 0);
  EXPECT_EQ(state().palette[0], 63);
}

TEST_F(ScreenModeTest, RefusedColoursChangeNothing) {
  // In the pairs {12, 64} and {300, 8} one half is valid. It must not be applied when the other
  // half is refused, so both are checked before either is stored.
  for (const auto& [foreground, background] :
       {std::pair<std::optional<int>, std::optional<int>>{16, {}},
        {12, 64},
        {-1, {}},
        {{}, 256},
        {300, 8}}) {
    restart_run();
    set_screen_mode(9, 1, 1);
    set_colours(6, 1);
    // clang 14 cannot capture structured bindings: they are copied into the lambda.
    expect_refused([&, foreground = foreground, background = background] {
      set_colours(foreground, background);
    });
  }
}

}  // namespace
