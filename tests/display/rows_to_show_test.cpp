#include "display/rows_to_show.h"

#include <gtest/gtest.h>

namespace {

// A display showing page 1, with other rows drawn on each page so that a wrong page shows.
DisplayState display_showing_page_1() {
  DisplayState state;
  state.visual_page = 1;
  state.drawn_rows = {{{14, 28}, {42, 56}}};
  return state;
}

Palette other_palette() {
  Palette palette = default_palette;
  palette[3] = 5;
  return palette;
}

TEST(RowsToShowTest, OnlyTheDrawnRowsWhileThePictureHoldsThisPageThroughThisPalette) {
  const DisplayState state = display_showing_page_1();
  const RowSpan all{0, screen_height};
  const struct {
    const char* name;
    ShownFrame shown;
    RowSpan expected;
  } cases[] = {
      {"the same page through the same palette", {true, 1, default_palette}, {42, 56}},
      {"no frame yet, or a blank page", {false, 1, default_palette}, all},
      {"the other page", {true, 0, default_palette}, all},
      {"another palette", {true, 1, other_palette()}, all},
  };
  for (const auto& c : cases) EXPECT_EQ(rows_to_show(state, c.shown), c.expected) << c.name;
}

TEST(RowsToShowTest, NothingDrawnSinceTheLastPresentIsNothingToShow) {
  DisplayState state = display_showing_page_1();
  state.drawn_rows[1] = {screen_height, 0};
  const RowSpan rows = rows_to_show(state, frame_shown(state));
  EXPECT_GE(rows.first, rows.end);
}

// Once shown, the picture holds the visual page through the palette it was shown with.
TEST(RowsToShowTest, AShownFrameIsTheVisualPageThroughItsPalette) {
  DisplayState state = display_showing_page_1();
  state.palette = other_palette();
  EXPECT_EQ(frame_shown(state), (ShownFrame{true, 1, other_palette()}));
  EXPECT_EQ(rows_to_show(state, frame_shown(state)), (RowSpan{42, 56}));
}

}  // namespace
