#include "desktop/window/first_window_placement.h"

#include <gtest/gtest.h>

namespace {

constexpr Frame no_frame{0, 0, 0, 0};

TEST(FirstWindowTest, TheWindowAndItsFrameFitTheUsableAreaAt4By3AndTheDesktopsScale) {
  const struct {
    const char* what;
    Placement usable;
    Frame frame;
    double scale;
    Placement expected;
  } cases[] = {
      {"room to spare", {0, 0, 1920, 1050}, no_frame, 1, {320, 45, 1280, 960}},
      {"just room", {0, 0, 1280, 960}, no_frame, 1, {0, 0, 1280, 960}},
      {"short desktop", {0, 0, 1366, 738}, no_frame, 1, {191, 0, 984, 738}},
      {"wide laptop", {0, 0, 1280, 800}, no_frame, 1, {108, 1, 1064, 798}},
      {"small screen", {0, 0, 800, 600}, no_frame, 1, {0, 0, 800, 600}},
      {"tall screen", {0, 0, 1024, 2000}, no_frame, 1, {0, 616, 1024, 768}},
      // The window manager's title bar and edges count against the room.
      {"1366 x 768 with a frame", {0, 0, 1366, 768}, {20, 1, 5, 1}, 1, {189, 21, 988, 741}},
      {"a top panel and a frame", {0, 27, 1366, 741}, {37, 1, 1, 1}, 1, {215, 64, 936, 702}},
      {"frame wider than the room", {0, 0, 1280, 1024}, {24, 4, 4, 4}, 1, {4, 45, 1272, 954}},
      {"second monitor", {1920, 0, 1280, 1024}, no_frame, 1, {1920, 32, 1280, 960}},
      // A high-density desktop: the preferred size grows with the scale.
      {"scale 2 with room", {0, 0, 3840, 2112}, {74, 2, 2, 2}, 2, {640, 132, 2560, 1920}},
      {"scale 2 short of room", {0, 0, 2560, 1400}, {60, 0, 4, 0}, 2, {390, 60, 1780, 1335}},
      {"scale 1.25", {0, 0, 1920, 1040}, {30, 0, 0, 0}, 1.25, {288, 31, 1344, 1008}},
      {"scale 1.5 with room", {0, 0, 2560, 1600}, no_frame, 1.5, {320, 80, 1920, 1440}},
      {"no room: the smallest window", {0, 0, 40, 30}, {40, 0, 8, 0}, 1, {0, 40, 320, 240}},
      {"little room", {0, 0, 400, 200}, {20, 0, 0, 0}, 1, {40, 20, 320, 240}},
  };
  for (const auto& c : cases) {
    const Placement placed = first_window_placement(c.usable, c.frame, c.scale);
    EXPECT_EQ(placed, c.expected) << c.what;
    EXPECT_EQ(placed.width * 3, placed.height * 4) << c.what << ": 4:3";
  }
}

TEST(FirstWindowTest, TheAssumedFrameLeavesTheWindowOnScreenUnderUsualTitleBars) {
  // Title bars of 20 to 40 pixels at each scale: with the assumed frame the window and its
  // real frame lie within the usable area.
  const struct {
    Placement usable;
    double scale;
  } desktops[] = {
      {{0, 0, 1366, 768}, 1},  {{0, 32, 1920, 1016}, 1},  {{0, 0, 1280, 1024}, 1},
      {{0, 0, 2880, 1800}, 2}, {{0, 0, 1920, 1200}, 1.5},
  };
  for (const auto& d : desktops) {
    const Placement placed = first_window_placement(d.usable, assumed_frame(d.scale), d.scale);
    for (const int title_bar : {20, 30, 40}) {
      const int top = static_cast<int>(title_bar * d.scale);
      const int edge = static_cast<int>(4 * d.scale);
      EXPECT_GE(placed.y - top, d.usable.y) << d.usable.width << " at " << d.scale;
      EXPECT_LE(placed.y + placed.height + edge, d.usable.y + d.usable.height)
          << d.usable.width << " at " << d.scale;
    }
    EXPECT_GT(placed.height, 0);
  }
}

TEST(FirstWindowTest, TheScaleIsGdkScaleOrXftDpiOver96) {
  using std::nullopt;
  const struct {
    std::optional<std::string_view> gdk_scale, resources;
    double expected;
  } cases[] = {
      {nullopt, nullopt, 1},
      {"2", nullopt, 2},
      {"2", "Xft.dpi:\t96\n", 2},
      {"1", "Xft.dpi:\t192\n", 1},  // a scale of 1 set on purpose stands over the resources
      {"0", "Xft.dpi:\t192\n", 2},  // not a scale: the resources decide
      {"abc", "Xft.dpi:\t144\n", 1.5},
      {"1.5", nullopt, 1},  // GDK_SCALE is a whole number
      {"9", nullopt, 4},
      {"2 ", nullopt, 2},  // blanks around a value are no part of it
      {" 2\t", "Xft.dpi:\t96\n", 2},
      {nullopt, "Xft.dpi:\t192\n", 2},
      {nullopt, "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
      {nullopt, "Xft.dpi: 120", 1.25},
      {nullopt, "Xft.dpi:\t192 \nXft.hinting:\t1\n", 2},
      {nullopt, "Xft.dpi \t: 144\t\t", 1.5},
      {nullopt, "Xft.dpi:\t72\n", 1},  // never below 1
      {nullopt, "Xft.dpi:\t960\n", 4},
      {nullopt, "*dpi:\t192\n", 1},
      {nullopt, "Xft.dpi:\tlots\n", 1},
      {nullopt, "Xft.dpi:\t96\nXft.dpi:\t192\n", 2},  // the last one stands
      {nullopt, "Xft.dpix:\t192\n", 1},
      {nullopt, "", 1},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(desktop_scale(c.gdk_scale, c.resources), c.expected)
        << (c.gdk_scale ? *c.gdk_scale : "-") << " / " << (c.resources ? *c.resources : "-");
}

}  // namespace
