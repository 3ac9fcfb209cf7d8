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

}  // namespace
