#include "display/page_image.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "display/shapes.h"
#include "display_test.h"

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

class PageImageTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    set_screen_mode(9, 1, 1);
    // Page 1: a white box on dark blue, a brown circle; page 0 keeps a red line.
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

TEST_F(PageImageTest, VisualPageIsSeenThroughThePalette) {
  const std::vector<Rgb> image = visual_page_rgb(state());
  ASSERT_EQ(image.size(), static_cast<std::size_t>(page_size));
  EXPECT_EQ(image[10 * 640 + 10], (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image[300 * 640 + 611], (Rgb{0xAA, 0x55, 0}));
  EXPECT_EQ(image[1 * 640 + 5], (Rgb{0, 0, 0x55}));  // the red line is on the hidden page
  set_palette_entry(15, 4);
  EXPECT_EQ(visual_page_rgb(state())[330 * 640 + 300], (Rgb{0xAA, 0, 0}));
}

TEST_F(PageImageTest, PngHoldsTheVisualPage) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vez_page_" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(write_visual_page_png(state(), path.string()));

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&png, path.c_str()), 0);
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 350u);
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
  ASSERT_NE(png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr), 0);
  std::filesystem::remove(path);

  const std::vector<Rgb> expected = visual_page_rgb(state());
  int differing = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    differing += expected[i] != Rgb{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  EXPECT_EQ(differing, 0);
  EXPECT_EQ((Rgb{bytes[3 * 10 * 641], bytes[3 * 10 * 641 + 1], bytes[3 * 10 * 641 + 2]}),
            (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST_F(PageImageTest, UnwritablePathIsReported) {
  EXPECT_FALSE(write_visual_page_png(state(), "/nonexistent-folder/page.png"));
}

}  // namespace
