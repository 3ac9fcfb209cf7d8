/*
 * Checks when present_display hands the presenter a frame, and which rows it reports as drawn.
 * Tests change the display through the drawing, text and mode calls, then present and compare the
 * presenter's frame count or the record's drawn_rows. Each present uses up the pending changes, so
 * the order of calls matters: a step is judged against the last present before it. The later tests
 * check what stays and what is reset when the start screen is restored, a new run begins or the
 * start text screen is cleared.
 */
#include "base/presenter.h"
#include "display/circle.h"
#include "display/display_record.h"
#include "display/display_restore.h"
#include "display/present_display.h"
#include "display/screen_mode.h"
#include "display/shapes.h"
#include "display/text_cells.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "display_test.h"

#include <cstring>
#include <functional>

namespace {

class PresenterTest : public DisplayTest {
 protected:
  // Presents, and says whether the presenter was handed a frame.
  bool presents() {
    // The call really presents, so it also uses up the pending change: a second call straight
    // after it gives false. Exactly one new frame counts as true.
    const int before = test.presenter.presented_frames;
    present_display();
    return test.presenter.presented_frames == before + 1;
  }
};

TEST_F(PresenterTest, PresentsOnlyWhatTheUserWouldSeeChange) {
  EXPECT_TRUE(presents());  // nothing shown yet
  EXPECT_FALSE(presents());
  set_screen_mode(9, 1, 1);
  EXPECT_TRUE(presents());
  EXPECT_FALSE(presents());

  write_text("seen");
  EXPECT_TRUE(presents());
  set_cursor(5, 5);
  set_colours(6);
  EXPECT_FALSE(presents());  // cursor and foreground show nothing by themselves

  // Page 0 is drawn on while page 1 stays in view; with the fourth argument left out, as above,
  // the view follows the drawing page.
  set_screen_mode(9, 0, 0, 1);  // drawing on the hidden page
  write_text("hidden");
  clear_screen();
  EXPECT_FALSE(presents());

  set_palette_entry(3, 3);  // the value it already has
  EXPECT_FALSE(presents());
  set_palette_entry(3, 9);
  EXPECT_TRUE(presents());
  // The second argument lands in palette entry 0, so the background changes on screen, unlike the
  // foreground set alone earlier.
  set_colours({}, 8);
  EXPECT_TRUE(presents());

  set_screen_mode(9, 0, 0, 0);  // the visual page switches
  EXPECT_TRUE(presents());
  EXPECT_FALSE(presents());
}

TEST_F(PresenterTest, ModeSetWithColourSwitchPresentsAgainOnlyWhenThePaletteWasChanged) {
  set_screen_mode(9, 1, 1);
  present_display();
  set_screen_mode(9, 1, 1);
  EXPECT_FALSE(presents());
  set_colours(12, 8);
  // Uses up the palette change, so that the frame expected below can come only from the mode set
  // putting the palette back.
  present_display();
  set_screen_mode(9, 1, 1);
  EXPECT_TRUE(presents());
}

// The presenter is told which rows of each page were drawn since the last present, so that a
// window can take only those. Every row an operation changes lies in its span, and the cell
// operations' spans are their cells' rows, no more.
TEST_F(PresenterTest, ThePresenterLearnsWhichRowsWereDrawnSinceTheLastPresent) {
  // The bounds are compared exactly, so an empty span must be {350, 0}. Lowering first and raising
  // end to take in rows 56 to 69 then gives just {56, 70}.
  constexpr RowSpan none{screen_height, 0};
  constexpr RowSpan every_row{0, screen_height};
  EXPECT_EQ(state().drawn_rows[0], every_row) << "to a new presenter every row is new";
  set_screen_mode(9, 0, 0, 0);
  write_text("lines of text\r\nto scroll");
  present_display();
  EXPECT_EQ(state().drawn_rows[0], none);
  EXPECT_EQ(state().drawn_rows[1], none);

  const struct {
    const char* what;
    std::function<void()> draw;
    // The end is exclusive and a text row is 14 pixel rows high: row 5 covers (5 - 1) * 14 = 56 up
    // to 70. One span covers all, so glyphs in rows 3 and 6 give 28 to 84, the untouched rows
    // between included. The box from y 20 to 40 ends at 41.
    RowSpan expected;  // on page 0
  } cases[] = {
      {"a glyph in row 5", [] { put_glyph(5, 10, 'A'); }, {56, 70}},
      {"glyphs in rows 3 and 6", [] { put_glyph(3, 1, 'B'), put_glyph(6, 80, 'C'); }, {28, 84}},
      {"the lower half of a cell inverted", [] { invert_cell(7, 1, true); }, {84, 98}},
      {"row 25 blanked", [] { set_colours(15, 1), blank_row(25); }, {336, 350}},
      {"the text window scrolled", [] { scroll_text_window(); }, {0, 336}},
      {"text at the bottom, scrolling", [] { set_cursor(24, 1), write_text("x\r\ny"); }, {0, 336}},
      {"the page cleared", [] { clear_screen(); }, every_row},
      {"a box",
       [] { set_first_point(10, 40), set_second_point(100, 20), draw_box_outline(14); },
       {20, 41}},
      {"a circle", [] { set_first_point(320, 175), draw_circle(10, 13); }, {168, 183}},
      {"a circle past the edges", [] { set_first_point(320, 175), draw_circle(500, 12); },
       every_row},
      {"drawing on the hidden page only", [] { set_screen_mode(9, 0, 1, 0), clear_screen(); },
       none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings page 0 back for drawing and view; the present after it empties the spans, so that
    // only the case's own drawing is measured.
    set_screen_mode(9, 0, 0, 0);
    present_display();
    // A copy, since drawing alters the page in place.
    const Page before = state().pages[0];
    c.draw();
    EXPECT_EQ(state().drawn_rows[0], c.expected);
    // Checked in one direction: a changed row must lie in the span, but a row in the span may be
    // unchanged, as when blank lines scroll.
    for (int y = 0; y < screen_height; ++y) {
      const bool changed =
          std::memcmp(before.data() + y * screen_width, state().pages[0].data() + y * screen_width,
                      screen_width) != 0;
      if (changed) {
        EXPECT_TRUE(y >= state().drawn_rows[0].first && y < state().drawn_rows[0].end)
            << "row " << y << " changed outside the span";
      }
    }
    present_display();
    EXPECT_EQ(state().drawn_rows[0], none);
    EXPECT_EQ(state().drawn_rows[1], none);
  }
  reset_run(test.devices());
  EXPECT_EQ(state().drawn_rows[0], every_row) << "a new run starts afresh";
}

TEST_F(PresenterTest, RestoringTheStartScreenKeepsTheLastPicture) {
  set_screen_mode(9, 1, 1);
  set_colours(12, 8);
  set_cursor(3, 4);
  write_text("kept");
  // Taken after the drawing and before the restore, as the picture that must survive the change of
  // mode.
  const auto before = snapshot();
  restore_start_text_screen();
  EXPECT_EQ(state().mode, start_text_mode);
  EXPECT_TRUE(state().pages == before->pages);
  EXPECT_EQ(state().palette, before->palette);
  EXPECT_EQ(state().visual_page, 1);

  // A new run starts from the start screen with blank pages.
  reset_run(test.devices());
  // Attribute 0 must fill both pages, so the two counts add up to every pixel of the pair.
  EXPECT_EQ(count_pixels(0, 0) + count_pixels(1, 0), 2 * page_size);
  EXPECT_EQ(state().foreground, 7);
  expect_cursor(1, 1);
  EXPECT_EQ(state().visual_page, 0);
  EXPECT_EQ(state().palette[0], 0);
}

TEST_F(PresenterTest, ClearingTheStartTextScreenOnlyHomesTheCursor) {
  set_cursor(5, 9);
  clear_screen();
  expect_cursor(1, 1);
  EXPECT_EQ(state().mode, start_text_mode);
  EXPECT_EQ(state().foreground, 7);
  EXPECT_TRUE(run_state().display_used);
}

}  // namespace
