#include "base/presenter.h"
#include "display/display_record.h"
#include "display/display_restore.h"
#include "display/present_display.h"
#include "display_test.h"

namespace {

class PresenterTest : public DisplayTest {
 protected:
  // Presents, and says whether the presenter was handed a frame.
  bool presents() {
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

  set_screen_mode(9, 0, 0, 1);  // drawing on the hidden page
  write_text("hidden");
  clear_screen();
  EXPECT_FALSE(presents());

  set_palette_entry(3, 3);  // the value it already has
  EXPECT_FALSE(presents());
  set_palette_entry(3, 9);
  EXPECT_TRUE(presents());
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
  present_display();
  set_screen_mode(9, 1, 1);
  EXPECT_TRUE(presents());
}

TEST_F(PresenterTest, RestoringTheStartScreenKeepsTheLastPicture) {
  set_screen_mode(9, 1, 1);
  set_colours(12, 8);
  set_cursor(3, 4);
  write_text("kept");
  const auto before = snapshot();
  restore_start_text_screen();
  EXPECT_EQ(state().mode, start_text_mode);
  EXPECT_TRUE(state().pages == before->pages);
  EXPECT_EQ(state().palette, before->palette);
  EXPECT_EQ(state().visual_page, 1);

  // A new run starts from the start screen with blank pages.
  reset_run(test.devices());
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
