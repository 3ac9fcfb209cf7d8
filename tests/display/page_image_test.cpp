#include "display/page_image.h"

#include "display/page_image_fixture.h"

namespace {

TEST(ColourValueTest, ChannelsAreTwoThirdsAndOneThirdSteps) {
  struct Case {
    int value;
    Rgb rgb;
  };
  for (const Case c :
       {Case{0, {0, 0, 0}}, Case{1, {0, 0, 0xAA}}, Case{8, {0, 0, 0x55}}, Case{20, {0xAA, 0x55, 0}},
        Case{56, {0x55, 0x55, 0x55}}, Case{63, {0xFF, 0xFF, 0xFF}}, Case{2, {0, 0xAA, 0}},
        Case{4, {0xAA, 0, 0}}, Case{7, {0xAA, 0xAA, 0xAA}}, Case{60, {0xFF, 0x55, 0x55}},
        Case{62, {0xFF, 0xFF, 0x55}}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(colour_value_rgb(c.value), c.rgb);
  }
}

TEST_F(PageImageTest, VisualPageIsSeenThroughThePalette) {
  const std::vector<Rgb> image = visual_page_rgb(state());
  ASSERT_EQ(image.size(), static_cast<std::size_t>(page_size));
  EXPECT_EQ(image[10 * 640 + 10], (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image[300 * 640 + 611], (Rgb{0xAA, 0x55, 0}));
  EXPECT_EQ(image[1 * 640 + 5], (Rgb{0, 0, 0x55}));  // the red line is on the hidden page
  set_palette_entry(15, 4);
  EXPECT_EQ(visual_page_rgb(state())[330 * 640 + 300], (Rgb{0xAA, 0, 0}));
}

// The window's texture and the web page's image data take the same pixels in two layouts, a
// band of rows at a time, each row where the pitch puts it.
TEST(PackPageRowsTest, PutsEachPixelsColourWhereTheLayoutAndPitchSay) {
  Page page{};
  page[3 * screen_width + 7] = 15;
  page[4 * screen_width] = 1;
  Palette palette{};
  palette[15] = 62;  // 0xFF, 0xFF, 0x55
  palette[1] = 4;    // 0xAA, 0, 0
  struct Case {
    const char* layout_name;
    PixelLayout layout;
    std::uint32_t yellow;
    std::uint32_t red;
    std::uint32_t black;
  };
  for (const Case& c : {Case{"argb", argb_pixels, 0xFFFFFF55, 0xFFAA0000, 0xFF000000},
                        Case{"rgba", rgba_bytes, 0xFF55FFFF, 0xFF0000AA, 0xFF000000}}) {
    SCOPED_TRACE(c.layout_name);
    constexpr int pitch = (screen_width + 3) * 4;
    constexpr std::uint32_t untouched = 0x12345678;
    std::vector<std::uint32_t> band(3 * (screen_width + 3), untouched);
    pack_page_rows(page, palette, c.layout, {2, 5}, band.data(), pitch);
    const auto at = [&band](int row, int x) {
      return band[static_cast<std::size_t>(row * (screen_width + 3) + x)];
    };
    EXPECT_EQ(at(0, 7), c.black);
    EXPECT_EQ(at(1, 7), c.yellow);
    EXPECT_EQ(at(1, 6), c.black);
    EXPECT_EQ(at(2, 0), c.red);
    EXPECT_EQ(at(2, screen_width - 1), c.black);
    // What lies between the rows is left alone.
    EXPECT_EQ(at(0, screen_width), untouched);
    EXPECT_EQ(at(2, screen_width + 2), untouched);
  }
}

}  // namespace
