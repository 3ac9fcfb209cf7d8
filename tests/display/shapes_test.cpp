/*
 * Checks box outlines and circles pixel by pixel on a 640 by 350 page. A test records one or two
 * points, calls the drawing function, reads the page back as a set of coordinates and compares it
 * with a set built independently of the drawing code. Drawing consumes the recorded points and
 * moves the last point, which the next shape falls back on when no first point is recorded. After
 * restart_run the display is back on the start text screen, where shapes are refused, so tests
 * that draw afterwards set the mode again.
 */
#include <set>
#include <utility>

#include "display/circle.h"
#include "display/screen_mode.h"
#include "display/shapes.h"
#include "display_test.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Starts tests in mode 9 with page 1 both active and visible, which leaves page 0 free to show
// stray writes.
class ShapesTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    set_screen_mode(9, 1, 1);
  }

  // Every pixel of the active page that is not attribute 0.
  static Pixels drawn_pixels(int page = 1) {
    // Pixels drawn in attribute 0 cannot be told from blank ones here. A set ignores the drawing
    // order and pixels drawn twice.
    Pixels drawn;
    for (int y = 0; y < screen_height; ++y)
      for (int x = 0; x < screen_width; ++x)
        if (pixel(page, x, y) != 0) drawn.insert({x, y});
    return drawn;
  }

  // Takes the corners in any order and does not clip, so callers must keep them on the screen.
  // Corners inserted twice count once: 10, 10 to 630, 330 gives 2 * 621 + 2 * 321 - 4 = 1880
  // pixels.
  static Pixels box_pixels(int x1, int y1, int x2, int y2) {
    Pixels box;
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      box.insert({x, y1});
      box.insert({x, y2});
    }
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      box.insert({x1, y});
      box.insert({x2, y});
    }
    return box;
  }

  // Records both points anew, so nothing left from an earlier shape matters. Coordinates must fit
  // 16 signed bits, and colour -1 means the foreground at the time of drawing.
  static void draw_box(int x1, int y1, int x2, int y2, int colour = -1) {
    set_first_point(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
    set_second_point(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
    draw_box_outline(colour);
  }

  static void draw_circle_at(int x, int y, float radius, int colour = -1) {
    set_first_point(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    draw_circle(radius, colour);
  }

  // A circle as offsets from its centre: each vertical offset with its horizontal offsets, as
  // the pixel sets of a circle are listed (both signs of both offsets).
  static Pixels circle_pixels(int cx, int cy,
                              std::initializer_list<std::pair<int, std::vector<int>>> rows) {
    Pixels circle;
    // Mirroring an offset of 0 yields the same pixel twice, and the set keeps one. Row {7, run(0,
    // 5)} thus gives 2 pixels for offset 0 and 20 for offsets 1 to 5.
    for (const auto& [dy, dxs] : rows)
      for (const int dx : dxs)
        for (const int sy : {-1, 1})
          for (const int sx : {-1, 1}) circle.insert({cx + sx * dx, cy + sy * dy});
    return circle;
  }

  // Both ends are included, so run(0, 5) holds six values; from greater than to gives an empty
  // list.
  static std::vector<int> run(int from, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; ++v) values.push_back(v);
    return values;
  }
};

TEST_F(ShapesTest, BoxOutlineSetsExactlyItsFourEdges) {
  draw_box(10, 10, 630, 330);
  EXPECT_EQ(drawn_pixels(), box_pixels(10, 10, 630, 330));
  // The set comparison ignores colour, so this count shows that every outline pixel took
  // foreground 15.
  EXPECT_EQ(count_pixels(1, 15), static_cast<int>(box_pixels(10, 10, 630, 330).size()));
  EXPECT_EQ(state().last_point.x, 630);
  EXPECT_EQ(state().last_point.y, 330);
  EXPECT_FALSE(state().first_point_recorded);
  EXPECT_FALSE(state().second_point_recorded);
  EXPECT_EQ(count_pixels(0, 0), page_size);
}

TEST_F(ShapesTest, BoxCornersInAnyOrderAndDegenerateBoxes) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // The cases swap both corners, swap only the vertical order, then shrink the box to a column, a
  // row and a single pixel.
  for (const Case c : {Case{630, 330, 10, 10}, Case{10, 330, 630, 10}, Case{100, 5, 100, 90},
                       Case{3, 40, 80, 40}, Case{7, 7, 7, 7}}) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    restart_run();
    set_screen_mode(9, 1, 1);
    draw_box(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(drawn_pixels(), box_pixels(c.x1, c.y1, c.x2, c.y2));
  }
}

TEST_F(ShapesTest, BoxIsClippedToTheScreenAndEndsOnItsSecondCorner) {
  // Only the top edge at y = 300 crosses the screen: the sides stand at x = -20 and 700, and the
  // bottom at y = 400.
  draw_box(-20, 300, 700, 400, 6);
  Pixels expected;
  for (int x = 0; x < 640; ++x) expected.insert({x, 300});
  EXPECT_EQ(drawn_pixels(), expected);
  EXPECT_EQ(count_pixels(1, 6), 640);
  // The last point keeps the unclipped corner, so a later shape continues from 700, 400 and not
  // from the screen's edge.
  EXPECT_EQ(state().last_point.x, 700);
  EXPECT_EQ(state().last_point.y, 400);

  draw_box(-5, -5, -1, -30000);  // entirely off the screen
  EXPECT_EQ(drawn_pixels(), expected);
}

// The last pixel row and column are drawn like any other: a box on the screen's own edges, and
// one whose far corner lies past them, where only the near edges stand on the screen.
TEST_F(ShapesTest, BoxOnOrPastTheLastRowAndColumnDrawsThem) {
  draw_box(0, 0, 639, 349);
  EXPECT_EQ(drawn_pixels(), box_pixels(0, 0, 639, 349));

  restart_run();
  set_screen_mode(9, 1, 1);
  draw_box(600, 340, 700, 400);
  // What remains is 40 pixels of the top edge and 10 of the left edge, sharing the corner at 600,
  // 340.
  Pixels expected;
  for (int x = 600; x < 640; ++x) expected.insert({x, 340});
  for (int y = 340; y < 350; ++y) expected.insert({600, y});
  EXPECT_EQ(drawn_pixels(), expected);
}

TEST_F(ShapesTest, BoxReplacesWhatWasThereAndTakesTheForegroundWhenItIsDrawn) {
  draw_box(0, 0, 639, 349, 9);
  set_colours(6);
  set_first_point(0, 0);
  set_second_point(639, 0);
  // The foreground is 6 while the points are recorded and 4 when the box is drawn. Finding 4 shows
  // that -1 is resolved at the drawing call.
  set_colours(4);
  draw_box_outline(-1);
  EXPECT_EQ(pixel(1, 320, 0), 4);
  EXPECT_EQ(pixel(1, 0, 1), 9);  // a box on one row has no height
  EXPECT_EQ(pixel(1, 0, 100), 9);
  EXPECT_EQ(pixel(1, 639, 349), 9);
}

TEST_F(ShapesTest, BoxWithoutFirstPointStartsFromTheLastPoint) {
  draw_box(10, 20, 30, 40);
  // No first point is recorded now, because the first box consumed it. The second box therefore
  // starts at 30, 40, where that one ended.
  set_second_point(50, 60);
  draw_box_outline(-1);
  Pixels expected = box_pixels(10, 20, 30, 40);
  expected.merge(box_pixels(30, 40, 50, 60));
  EXPECT_EQ(drawn_pixels(), expected);
}

TEST_F(ShapesTest, CircleOfRadiusTenSetsItsFiftyTwoPixels) {
  draw_circle_at(300, 200, 10);
  // The circle reaches 10 pixels sideways but only 7 up and down: 10 * 187 / 256 is 7.3, which
  // rounds to 7.
  const Pixels expected = circle_pixels(
      300, 200,
      {{7, run(0, 5)}, {6, {6}}, {5, {7}}, {4, {8, 9}}, {3, {9}}, {2, {10}}, {1, {10}}, {0, {10}}});
  EXPECT_EQ(expected.size(), 52u);
  EXPECT_EQ(drawn_pixels(), expected);
  EXPECT_EQ(count_pixels(1, 15), 52);
  EXPECT_EQ(state().last_point.x, 300);
  EXPECT_EQ(state().last_point.y, 200);
  EXPECT_FALSE(state().first_point_recorded);
}

TEST_F(ShapesTest, CircleOfRadiusElevenSetsItsSixtyPixels) {
  // The vertical reach is 11 * 187 / 256, about 8.04, so 8. The explicit colour 6 must win over
  // foreground 15.
  draw_circle_at(600, 300, 11, 6);
  const Pixels expected = circle_pixels(600, 300,
                                        {{8, run(0, 3)},
                                         {7, {4, 5, 6}},
                                         {6, {7, 8}},
                                         {5, {8}},
                                         {4, {9, 10}},
                                         {3, {10}},
                                         {2, {11}},
                                         {1, {11}},
                                         {0, {11}}});
  EXPECT_EQ(expected.size(), 60u);
  EXPECT_EQ(drawn_pixels(), expected);
  EXPECT_EQ(count_pixels(1, 6), 60);
}

TEST_F(ShapesTest, RadiusIsRoundedHalvesToEven) {
  struct Case {
    float radius;
    int drawn_as;
  };
  // Halves go to the even neighbour: 10.5 is drawn as 10 but 11.5 as 12, and 0.5 as 0 but 1.5 as
  // 2. Each case draws the whole radius and the fractional one in separate runs and compares the
  // two.
  for (const Case c : {Case{10.5f, 10}, Case{11.5f, 12}, Case{10.49f, 10}, Case{9.51f, 10},
                       Case{0.5f, 0}, Case{1.5f, 2}}) {
    SCOPED_TRACE(c.radius);
    restart_run();
    set_screen_mode(9, 1, 1);
    draw_circle_at(320, 175, static_cast<float>(c.drawn_as));
    const Pixels whole = drawn_pixels();
    restart_run();
    set_screen_mode(9, 1, 1);
    draw_circle_at(320, 175, c.radius);
    EXPECT_EQ(drawn_pixels(), whole);
  }
}

TEST_F(ShapesTest, CircleIsRPixelsWideAndScaledRTall) {
  // 128 x 187/256 is 93.5, which rounds up to 94.
  draw_circle_at(320, 175, 128);
  // The limits start outside the screen on the wrong sides, so the first pixel replaces all four
  // and an empty drawing fails the checks.
  int left = 640, right = -1, top = 350, bottom = -1;
  for (const auto& [x, y] : drawn_pixels()) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(left, 320 - 128);
  EXPECT_EQ(right, 320 + 128);
  EXPECT_EQ(top, 175 - 94);
  EXPECT_EQ(bottom, 175 + 94);
}

TEST_F(ShapesTest, RadiusZeroSetsTheCentreOnly) {
  draw_circle_at(5, 6, 0);
  EXPECT_EQ(drawn_pixels(), (Pixels{{5, 6}}));
}

TEST_F(ShapesTest, CircleNearTheLeftEdgeIsClippedWithoutWrapping) {
  draw_circle_at(5, 100, 10);
  const Pixels whole = circle_pixels(
      5, 100,
      {{7, run(0, 5)}, {6, {6}}, {5, {7}}, {4, {8, 9}}, {3, {9}}, {2, {10}}, {1, {10}}, {0, {10}}});
  Pixels expected;
  for (const auto& p : whole)
    if (p.first >= 0) expected.insert(p);
  EXPECT_EQ(drawn_pixels(), expected);
  EXPECT_EQ(pixel(1, 0, 93), 15);
  EXPECT_EQ(pixel(1, 639, 100), 0);
  // Pixel x = -5 of row 100 is part of the whole circle. With 640 pixels to a row, writing it
  // unclipped would land on x = 635 of row 99.
  EXPECT_EQ(pixel(1, 635, 99), 0);
}

// A circle across an edge sets exactly the pixels of the same circle drawn whole in the middle
// of the screen, moved there, that fall on the screen; nothing wraps to the next row and
// nothing lands on the other page. The circle is drawn on the page that a write past the edge
// would reach: page 0 lies before page 1 in memory.
TEST_F(ShapesTest, CircleAcrossTheTopRightOrBottomEdgeIsClippedToTheScreen) {
  struct Case {
    const char* edge;
    int page;
    int x, y;
  };
  // With radius 11 the circle reaches 11 pixels sideways and 8 up and down. A centre at y = -5
  // therefore still shows rows 0 to 3, and one at x = 629 has just its rightmost column, 640, off
  // the screen.
  const Case cases[] = {
      {"top", 1, 320, 3},
      {"top, past it", 1, 100, -5},
      {"right", 0, 636, 175},
      {"right, past it", 0, 645, 40},
      {"right, one pixel past it", 0, 629, 175},
      {"bottom", 0, 320, 346},
      {"bottom, past it", 0, 500, 353},
      {"top right corner", 1, 637, 2},
      {"bottom right corner", 0, 637, 347},
  };
  constexpr int radius = 11;
  constexpr int middle_x = 320, middle_y = 175;
  set_screen_mode(9, 1, 1);
  // The reference must be drawn where nothing is clipped, and read before the restart in the loop
  // replaces the display's state.
  draw_circle_at(middle_x, middle_y, radius);
  const Pixels whole = drawn_pixels(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    restart_run();
    set_screen_mode(9, 1, c.page, c.page);
    draw_circle_at(c.x, c.y, radius);
    Pixels expected;
    for (const auto& [x, y] : whole) {
      const int moved_x = x - middle_x + c.x;
      const int moved_y = y - middle_y + c.y;
      if (moved_x >= 0 && moved_x < screen_width && moved_y >= 0 && moved_y < screen_height)
        expected.insert({moved_x, moved_y});
    }
    // Guards the table: a case whose circle missed the screen entirely would otherwise pass by
    // comparing two empty sets.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(drawn_pixels(c.page), expected);
    EXPECT_EQ(drawn_pixels(1 - c.page), Pixels{});
  }
}

TEST_F(ShapesTest, CircleAtTheCornersAndFarOffTheScreenDrawsOnlyVisiblePixels) {
  draw_circle_at(639, 349, 11);
  for (const auto& [x, y] : drawn_pixels()) {
    EXPECT_LE(x, 639);
    EXPECT_LE(y, 349);
    EXPECT_GE(x, 628);
  }
  EXPECT_EQ(pixel(1, 628, 349), 15);
  // The rightmost reach is -32768 + 32767 = -1, so this circle stops one column short of the
  // screen. Its coordinates also probe the ends of the 16-bit range.
  draw_circle_at(-32768, -32768, 32767);
  draw_circle_at(32767, 0, 100);
  EXPECT_EQ(pixel(1, 0, 0), 0);
}

TEST_F(ShapesTest, CircleAfterABoxIsCentredOnTheBoxsSecondCorner) {
  draw_box(10, 10, 200, 100, 6);
  // Without a first point the centre is the last point, which the box left at 200, 100. Radius 0
  // then recolours just that corner pixel.
  draw_circle(0, 12);
  EXPECT_EQ(pixel(1, 200, 100), 12);
  EXPECT_EQ(count_pixels(1, 12), 1);
}

TEST_F(ShapesTest, RefusedShapesChangeNothing) {
  struct Case {
    const char* name;
    void (*operation)();
  };
  // Negative zero compares equal to zero, so a plain "less than 0" test would let it through; the
  // refusal has to look at the sign.
  const Case cases[] = {
      {"negative radius", [] { draw_circle(-1, -1); }},
      {"negative zero", [] { draw_circle(-0.0f, -1); }},
      {"colour below -1", [] { draw_circle(5, -2); }},
      {"circle colour above 15", [] { draw_circle(5, 16); }},
      {"box colour below -1", [] { draw_box_outline(-2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_run();
    set_screen_mode(9, 1, 1);
    draw_box(50, 60, 590, 140);
    // Both points are recorded and valid, so the argument alone can cause the refusal.
    set_first_point(100, 100);
    set_second_point(20, 20);
    expect_refused(c.operation);
  }
}

TEST_F(ShapesTest, BoxWithoutASecondPointIsRefused) {
  draw_box(50, 60, 590, 140);
  // A first point and a last point both exist, yet the box is refused: only the first corner has a
  // fallback, the second must be recorded.
  set_first_point(100, 100);
  expect_refused([] { draw_box_outline(-1); });
}

TEST_F(ShapesTest, ShapesOnTheStartTextScreenAreRefused) {
  for (const bool box : {false, true}) {
    // No mode is set after the restart. The points are recorded without trouble on the text
    // screen, so it is the drawing itself that is refused.
    restart_run();
    set_first_point(10, 10);
    set_second_point(20, 20);
    expect_refused([box] {
      if (box) {
        draw_box_outline(-1);
      } else {
        draw_circle(5, -1);
      }
    });
  }
}

TEST_F(ShapesTest, RadiusRoundingAbove32767IsAnOverflow) {
  draw_circle_at(320, 175, 32767.4f);  // rounds to the largest radius: drawn, off the screen
  // 32767.5 is a tie and goes to the even 32768, one above the largest radius. Infinity and NaN
  // must end the run with the same overflow error, so a range test has to treat NaN as out of
  // range.
  for (const float radius : {32767.5f, 32768.0f, 1e30f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(radius);
    restart_run();
    set_screen_mode(9, 1, 1);
    set_first_point(320, 175);
    const auto before = snapshot();
    EXPECT_EQ(expect_run_end([radius] { draw_circle(radius, -1); }).error_code, error::overflow);
    expect_unchanged(*before);
  }
}

}  // namespace
