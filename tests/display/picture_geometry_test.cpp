#include "display/picture_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PictureGeometryTest, PictureIsTheLargestCentred4By3WithBlackBars) {
  const struct {
    Size output;
    Placement expected;
  } cases[] = {
      {{1280, 960}, {0, 0, 1280, 960}},
      {{1920, 1080}, {240, 0, 1440, 1080}},  // bars left and right
      {{1280, 1024}, {0, 32, 1280, 960}},    // bars above and below
      {{641, 481}, {0, 0, 640, 480}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(picture_placement(c.output), c.expected) << c.output.width << "x" << c.output.height;
}

// The black bars cover every pixel of the output that the picture leaves, and none beyond the
// output: a pixel that nothing paints keeps whatever the window held before.
TEST(PictureGeometryTest, TheBarsCoverEveryPixelThePictureLeaves) {
  const Size outputs[] = {{1280, 960}, {1920, 1080}, {800, 900}, {1000, 700}, {643, 481}, {3, 400}};
  for (const Size output : outputs) {
    SCOPED_TRACE(std::to_string(output.width) + "x" + std::to_string(output.height));
    const Placement picture = picture_placement(output);
    std::vector<int> cover(static_cast<std::size_t>(output.width * output.height));
    int beyond_the_output = 0;
    const auto paint = [&](const Placement& area) {
      for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
          if (x < 0 || x >= output.width || y < 0 || y >= output.height) {
            ++beyond_the_output;
          } else {
            ++cover[static_cast<std::size_t>(y * output.width + x)];
          }
        }
    };
    paint(picture);
    for (const Placement& bar : bars_around(picture, output)) paint(bar);
    int uncovered = 0;
    for (const int times : cover) uncovered += times == 0;
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(beyond_the_output, 0);
  }
}

// Where fractions of a pixel count (a web page's window), the picture is exactly 4:3.
TEST(PictureGeometryTest, FractionalRoomGivesTheLargest4By3Exactly) {
  const struct {
    Extent room;
    Extent expected;
  } cases[] = {
      {{1280, 720}, {960, 720}},
      {{390, 844}, {390, 292.5}},  // a phone held upright: the width decides
      {{801, 599}, {599 * 4 / 3.0, 599}},
      {{0, 100}, {0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(largest_exact_four_by_three(c.room), c.expected)
        << c.room.width << "x" << c.room.height;
}

TEST(PictureGeometryTest, PageIsScaledByWholeFactorsToAtLeastThePicture) {
  const Size no_limit{16384, 16384};
  const struct {
    Placement picture;
    Size limit, expected;
  } cases[] = {
      {{0, 0, 1280, 960}, no_limit, {1280, 1050}},  // 2 across, 3 down, then down to 960 rows
      {{0, 0, 640, 480}, no_limit, {640, 700}},
      {{0, 0, 320, 240}, no_limit, {640, 350}},  // never below the page itself
      {{0, 0, 468, 351}, no_limit, {640, 700}},  // one row more than the page is a factor of 2
      {{0, 0, 2880, 2160}, no_limit, {3200, 2450}},
      {{0, 0, 2880, 2160}, {2048, 2048}, {1920, 1750}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(crisp_scaled_size(c.picture, c.limit), c.expected) << c.picture.width;
}

}  // namespace
