/*
 * Writes the fixture's visual page with write_png, reads the file back through libpng and compares
 * it with the page pixel by pixel. A path in a folder that does not exist must make write_png
 * return false.
 */
#include "pictures/png_file.h"

#include <png.h>
#include <unistd.h>

#include <filesystem>

#include "display/page_image_fixture.h"

namespace {

class PngFileTest : public PageImageTest {
 protected:
  static RgbPicture page_picture() { return {640, 350, visual_page_rgb(state())}; }
};

TEST_F(PngFileTest, PngHoldsTheVisualPage) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vez_page_" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(write_png(page_picture(), path.string()));

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&png, path.c_str()), 0);
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 350u);
  png.format = PNG_FORMAT_RGB;
  // The size follows from the format set above: 640 * 350 * 3 = 672000 bytes.
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
  ASSERT_NE(png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr), 0);
  std::filesystem::remove(path);

  const std::vector<Rgb> expected = visual_page_rgb(state());
  int differing = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    differing += expected[i] != Rgb{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  EXPECT_EQ(differing, 0);
  // Pixel 10 * 641 is column 10 of row 10. Its fixed white would catch a page wrongly black in
  // both the file and the expectation.
  EXPECT_EQ((Rgb{bytes[3 * 10 * 641], bytes[3 * 10 * 641 + 1], bytes[3 * 10 * 641 + 2]}),
            (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST_F(PngFileTest, UnwritablePathIsReported) {
  EXPECT_FALSE(write_png(page_picture(), "/nonexistent-folder/page.png"));
}

}  // namespace
