#pragma once
// Two pages that differ: page 1, in view, holds a white box on dark blue and a brown circle;
// page 0 keeps a red line.
#include "display/circle.h"
#include "display/screen_mode.h"
#include "display/shapes.h"
#include "display_test.h"

class PageImageTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    set_screen_mode(9, 1, 1);
    set_screen_mode(9, 0, 0);
    set_first_point(0, 1);
    set_second_point(639, 1);
    draw_box_outline(4);
    set_screen_mode(9, 0, 1);
    set_first_point(10, 10);
    set_second_point(630, 330);
    draw_box_outline(-1);
    set_first_point(600, 300);
    draw_circle(11, 6);
    set_colours({}, 8);
  }
};
