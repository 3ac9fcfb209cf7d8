#include "desktop/window/picture_scaler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "display/page_image.h"
#include "pictures/window_picture.h"

namespace {

// A page of every attribute in no order, so that every blend of neighbours shows.
std::unique_ptr<Page> scrambled_page(unsigned seed) {
  auto page = std::make_unique<Page>();
  std::mt19937 random(seed);
  for (std::uint8_t& pixel : *page) pixel = static_cast<std::uint8_t>(random() & 15);
  return page;
}

void scramble_rows(Page& page, RowSpan rows, unsigned seed) {
  std::mt19937 random(seed);
  for (int i = rows.first * screen_width; i < rows.end * screen_width; ++i)
    page[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(random() & 15);
}

const std::array<std::uint32_t, 16> shown = palette_pixels(default_palette, argb_pixels);

std::vector<std::uint32_t> scaled_whole(const Page& page, Size size) {
  PictureScaler scaler;
  scaler.set_size(size);
  scaler.take_page_rows(page, shown, {0, screen_height});
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(size.width * size.height));
  scaler.write_picture_rows({0, static_cast<std::int16_t>(size.height)},
                            reinterpret_cast<std::uint8_t*>(picture.data()), size.width * 4);
  return picture;
}

constexpr Size sizes[] = {{1280, 960}, {1200, 900}, {1024, 768}, {800, 600},
                          {640, 480},  {1440, 1080}, {400, 300}};

// The picture tools' scaling is the plain statement of what the window shows: the page
// repeated by whole factors, then one linear step. Blending keeps fractions of a step between
// the two passes, so no channel is further than one step from it.
TEST(PictureScalerTest, ShowsThePageAsItsModelWithinOneStep) {
  const std::unique_ptr<Page> page = scrambled_page(1);
  RgbPicture page_rgb{screen_width, screen_height, {}};
  for (const std::uint8_t attribute : *page)
    page_rgb.pixels.push_back(colour_value_rgb(default_palette[attribute]));
  for (const Size size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const std::vector<std::uint32_t> picture = scaled_whole(*page, size);
    const RgbPicture model = window_picture(page_rgb, size.width, size.height);
    int furthest = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
      const Rgb expected = model.pixels[i];
      furthest = std::max({furthest, std::abs(static_cast<int>(picture[i] >> 16 & 255) - expected.red),
                           std::abs(static_cast<int>(picture[i] >> 8 & 255) - expected.green),
                           std::abs(static_cast<int>(picture[i] & 255) - expected.blue)});
    }
    EXPECT_LE(furthest, 1);
  }
}

// The band that a change reaches is all that the window is sent: anything it leaves out would
// stay as it was. Drawn into the picture of the page before, it must give the picture of the
// page after, and be no more than the rows' share of the picture and a row on each side.
TEST(PictureScalerTest, TheBandOfAChangeMakesThePictureOfThePageAfterIt) {
  struct Case {
    Size size;
    RowSpan rows;
  };
  for (const Case& c : {Case{{1280, 960}, {100, 114}}, Case{{1200, 900}, {0, 14}},
                        Case{{1024, 768}, {336, 350}}, Case{{800, 600}, {175, 176}},
                        Case{{640, 480}, {14, 336}}, Case{{400, 300}, {200, 214}}}) {
    SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height) +
                 ", rows " + std::to_string(c.rows.first) + " to " + std::to_string(c.rows.end));
    const std::unique_ptr<Page> page = scrambled_page(2);
    PictureScaler scaler;
    scaler.set_size(c.size);
    scaler.take_page_rows(*page, shown, {0, screen_height});
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(c.size.width * c.size.height));
    auto* pixels = reinterpret_cast<std::uint8_t*>(picture.data());
    scaler.write_picture_rows({0, static_cast<std::int16_t>(c.size.height)}, pixels,
                              c.size.width * 4);

    scramble_rows(*page, c.rows, 3);
    scaler.take_page_rows(*page, shown, c.rows);
    const RowSpan band = scaler.picture_rows_of(c.rows);
    scaler.write_picture_rows(band, pixels, c.size.width * 4);
    EXPECT_EQ(picture, scaled_whole(*page, c.size));
    EXPECT_LE(band.end - band.first, (c.rows.end - c.rows.first) * c.size.height / screen_height + 2);
  }
}

TEST(PictureScalerTest, NoRowsReachNothing) {
  PictureScaler scaler;
  scaler.set_size({1280, 960});
  const RowSpan band = scaler.picture_rows_of({screen_height, 0});
  EXPECT_GE(band.first, band.end);
}

}  // namespace
