#include "pictures/window_picture.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

// A 640 x 350 page of black with the given rows white.
RgbPicture page_with_white_rows(std::initializer_list<int> rows) {
  RgbPicture page{640, 350, std::vector<Rgb>(640 * 350, black)};
  for (const int row : rows) std::fill_n(page.pixels.begin() + row * 640, 640, white);
  return page;
}

Rgb pixel(const RgbPicture& picture, int x, int y) {
  return picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
}

TEST(WindowPictureTest, OneColourStaysExactlyThatColourAtTheWantedSize) {
  const Rgb brown{0xAA, 0x55, 0};
  const RgbPicture picture =
      window_picture({640, 350, std::vector<Rgb>(640 * 350, brown)}, 640, 480);
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
  ASSERT_EQ(picture.pixels.size(), 640u * 480u);
  EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), brown), 640 * 480);
}

// At the page's own width the columns are only repeated once: a one-pixel column stays crisp.
TEST(WindowPictureTest, ColumnsAtThePageWidthAreNotBlended) {
  RgbPicture page{640, 350, std::vector<Rgb>(640 * 350, black)};
  for (int y = 0; y < 350; ++y) page.pixels[static_cast<std::size_t>(y * 640 + 321)] = white;
  const RgbPicture picture = window_picture(page, 640, 480);
  for (const int y : {0, 200, 479}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(pixel(picture, 320, y), black);
    EXPECT_EQ(pixel(picture, 321, y), white);
    EXPECT_EQ(pixel(picture, 322, y), black);
  }
}

// 350 rows are doubled to 700, then 700 go linearly to 480: an output row samples the doubled
// rows at (y + 0.5) * 700 / 480 - 0.5.
TEST(WindowPictureTest, RowsAreDoubledThenBlendedOnceToTheWantedHeight) {
  struct Case {
    std::initializer_list<int> white_rows;
    int y;
    std::uint8_t expected;
  };
  for (const Case& c : {
           Case{{1}, 0, 0},        // doubled rows 0 and 1: page row 0
           Case{{1}, 1, 175},      // doubled rows 1 and 2 at 0.6875: page rows 0 and 1
           Case{{1}, 2, 218},      // doubled rows 3 and 4 at 0.1458: page rows 1 and 2
           Case{{1}, 3, 0},        // doubled rows 4 and 5: page row 2
           Case{{0}, 0, 255},      // the top edge is not blended with anything above it
           Case{{349}, 479, 255},  // nor the bottom edge with anything below it
           Case{{348}, 479, 0},
           Case{{175}, 241, 80},  // doubled rows 351 and 352 at 0.6875: page rows 175 and 176
           Case{{176}, 241, 175},
       }) {
    SCOPED_TRACE(::testing::Message() << "row " << *c.white_rows.begin() << ", y " << c.y);
    const RgbPicture picture = window_picture(page_with_white_rows(c.white_rows), 640, 480);
    EXPECT_EQ(pixel(picture, 17, c.y), (Rgb{c.expected, c.expected, c.expected}));
  }
}

}  // namespace
