#include "display/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "display/page_image.h"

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

std::vector<std::uint32_t> packed(const Page& page, PixelLayout layout = argb_pixels) {
  std::vector<std::uint32_t> pixels(page_size);
  pack_page_rows(page, default_palette, layout, {0, screen_height}, pixels.data(),
                 screen_width * 4);
  return pixels;
}

std::vector<std::uint32_t> scaled_whole(const Page& page, Size size,
                                        PixelLayout layout = argb_pixels) {
  PictureScaler scaler;
  scaler.set_size(size);
  scaler.take_page_rows(packed(page, layout).data(), {0, screen_height});
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(size.width * size.height));
  scaler.write_picture_rows({0, static_cast<std::int16_t>(size.height)},
                            reinterpret_cast<std::uint8_t*>(picture.data()), size.width * 4);
  return picture;
}

// The rule plainly, in doubles: a picture pixel samples the page repeated by whole factors at
// its centre, blending the two repeated pixels nearest along each axis.
struct Sample {
  int first;
  int second;
  double weight;
};

Sample sample_at(int position, int page_extent, int picture_extent) {
  const int factor = std::max(1, (picture_extent + page_extent - 1) / page_extent);
  const int repeated = page_extent * factor;
  const double centre = std::clamp((position + 0.5) * repeated / picture_extent - 0.5, 0.0,
                                   repeated - 1.0);
  const int below = static_cast<int>(centre);
  return {below / factor, std::min(below + 1, repeated - 1) / factor, centre - below};
}

constexpr Size sizes[] = {{1280, 960}, {1200, 900}, {1024, 768}, {800, 600},
                          {640, 480},  {1440, 1080}, {400, 300}};

// Each channel is the rule's value rounded: half a step from it at most, and the little more
// that shares of 65536 and the 8 bits kept below a channel between the two passes give. The
// window takes whatever layout of byte channels its surface has, so a colour may sit in any of
// the four bytes: in the lower three as ARGB8888 holds them, in the upper three as RGBA8888.
TEST(PictureScalerTest, EachChannelIsTheRulesValueRounded) {
  const std::unique_ptr<Page> page = scrambled_page(1);
  const struct {
    const char* name;
    PixelLayout layout;
  } layouts[] = {{"ARGB8888", argb_pixels}, {"RGBA8888", {24, 16, 8, 0}}};
  for (const auto& [name, layout] : layouts) {
    for (const Size size : sizes) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width) + " x " +
                   std::to_string(size.height));
      const std::vector<std::uint32_t> pixels = packed(*page, layout);
      const std::vector<std::uint32_t> picture = scaled_whole(*page, size, layout);
      double furthest = 0;
      for (int y = 0; y < size.height; ++y) {
        const Sample down = sample_at(y, screen_height, size.height);
        for (int x = 0; x < size.width; ++x) {
          const Sample across = sample_at(x, screen_width, size.width);
          const auto at = [&](int column, int row) {
            return pixels[static_cast<std::size_t>(row * screen_width + column)];
          };
          for (const int shift : {0, 8, 16, 24}) {
            const auto channel = [shift](std::uint32_t pixel) {
              return static_cast<double>(pixel >> shift & 255);
            };
            const double top =
                channel(at(across.first, down.first)) +
                (channel(at(across.second, down.first)) - channel(at(across.first, down.first))) *
                    across.weight;
            const double bottom =
                channel(at(across.first, down.second)) +
                (channel(at(across.second, down.second)) - channel(at(across.first, down.second))) *
                    across.weight;
            const double expected = top + (bottom - top) * down.weight;
            const double shown = channel(picture[static_cast<std::size_t>(y * size.width + x)]);
            furthest = std::max(furthest, std::abs(shown - expected));
          }
        }
      }
      EXPECT_LE(furthest, 0.51);
    }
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
    scaler.take_page_rows(packed(*page).data(), {0, screen_height});
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(c.size.width * c.size.height));
    auto* pixels = reinterpret_cast<std::uint8_t*>(picture.data());
    scaler.write_picture_rows({0, static_cast<std::int16_t>(c.size.height)}, pixels,
                              c.size.width * 4);

    scramble_rows(*page, c.rows, 3);
    scaler.take_page_rows(packed(*page).data(), c.rows);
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
