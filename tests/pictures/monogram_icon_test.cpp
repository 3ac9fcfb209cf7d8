#include "icons/monogram_icon.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "desktop/window/window_icon.h"
#include "icons/main_screen_page.h"

namespace {

constexpr Rgb dark_blue{0x00, 0x00, 0x55};
constexpr Rgb brown{0xAA, 0x55, 0x00};

const RgbPicture& main_screen() {
  static const RgbPicture page = draw_main_screen_page();
  return page;
}

const MonogramShape& shape() {
  static const MonogramShape drawn = draw_monogram_shape();
  return drawn;
}

RgbaPicture icon_of(const RgbPicture& page, int size) {
  return draw_monogram_icon(page, shape(), size);
}

bool inside_monogram(int x, int y) {
  return shape()[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] !=
         MonogramPart::outside;
}

Rgb page_at(int x, int y) {
  return main_screen().pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
}

const Rgba& icon_at(const RgbaPicture& icon, int x, int y) {
  return icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(icon.width) +
                     static_cast<std::size_t>(x)];
}

int distance(const Rgba& shown, Rgb colour) {
  return std::abs(shown.red - colour.red) + std::abs(shown.green - colour.green) +
         std::abs(shown.blue - colour.blue);
}

// The label "TAV Software" and the town beside the monogram, rows 22 and 23 from column 62.
bool in_label(int x, int y) {
  const int row = y / 14 + 1;
  const int column = x / 8 + 1;
  return (row == 22 && column >= 62 && column < 62 + 12) ||
         (row == 23 && column >= 62 && column < 62 + 9);
}

TEST(MonogramIconTest, TheCutOutHoldsTheWholeMonogramAndNothingOfTheLabel) {
  ASSERT_EQ(main_screen().pixels.size(), 640u * 350u);
  int monogram_pixels = 0;
  for (int y = 280; y < 330; ++y) {  // inside the frame, below the key hint
    for (int x = 560; x < 630; ++x) {
      if (page_at(x, y) == dark_blue) continue;
      if (in_label(x, y)) {
        EXPECT_FALSE(inside_monogram(x, y)) << "label pixel " << x << "," << y;
      } else {
        EXPECT_TRUE(inside_monogram(x, y)) << "monogram pixel " << x << "," << y;
        ++monogram_pixels;
      }
    }
  }
  // Three rings of 60, 52 and 52 pixels, less the overlaps and the middle letter's cell, and
  // three letters.
  EXPECT_GT(monogram_pixels, 150);
}

TEST(MonogramIconTest, AtEverySizeTheRingsStandFullStrengthOnTheirBackgroundAndTheCornersAreClear) {
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const RgbaPicture icon = icon_of(main_screen(), size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size * size));
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(icon_at(icon, x, y).alpha, 0) << size << ": corner " << x << "," << y;
    int opaque = 0;
    int rings = 0;
    int background = 0;
    for (const Rgba& pixel : icon.pixels) {
      if (pixel.alpha < 255) continue;
      ++opaque;
      rings += distance(pixel, brown) < 24;
      background += distance(pixel, dark_blue) < 24;
    }
    EXPECT_GT(opaque, size * size / 3) << size;
    // A ring's line is about one page column wide: at any size it covers a good part of the
    // ring's length in full colour.
    EXPECT_GT(rings, size * 2) << size;
    EXPECT_GT(background, size * size / 5) << size;
  }
}

// The opaque part's width over its height: the rings are round only when the page's rows are
// taken at the 4:3 shape, each as tall as 480 / 350 columns are wide.
double opaque_aspect(const RgbaPicture& icon) {
  int left = icon.width, right = -1, top = icon.height, bottom = -1;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if (icon_at(icon, x, y).alpha < 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return (right - left + 1.0) / (bottom - top + 1.0);
}

TEST(MonogramIconTest, TheRingsAreRoundAsTheWindowShowsThem) {
  // The monogram spans 41 page columns and 31 page rows.
  const double round = 41.0 / (31.0 * 480.0 / 350.0);
  for (const int size : {64, 128, 256})
    EXPECT_NEAR(opaque_aspect(icon_of(main_screen(), size)), round, 0.03) << size;
}

TEST(MonogramIconTest, SmallIconsShowTheRingsWithoutWhatStandsInsideThem) {
  // A blot in the middle of each ring, where its letter stands.
  RgbPicture blotted = main_screen();
  for (const auto& [centre_x, centre_y] : {std::pair{590, 315}, {600, 300}, {610, 315}})
    for (int y = centre_y - 2; y <= centre_y + 2; ++y)
      for (int x = centre_x - 3; x <= centre_x + 3; ++x)
        blotted.pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] = brown;
  // At 16 pixels a letter would be under three pixels wide: the rings alone are drawn.
  EXPECT_EQ(icon_of(blotted, 16).pixels, icon_of(main_screen(), 16).pixels);
  for (const int size : {24, 256})
    EXPECT_NE(icon_of(blotted, size).pixels, icon_of(main_screen(), size).pixels) << size;
}

}  // namespace
