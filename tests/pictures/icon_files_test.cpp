// What the build installs and links: the icon files of every size and the window's icon table
// hold the monogram icon as draw_monogram_icon draws it.
#include <gtest/gtest.h>
#include <png.h>

#include <optional>
#include <string>

#include "desktop/window/window_icon.h"
#include "icons/main_screen_page.h"
#include "icons/monogram_icon.h"

namespace {

// Gives nullopt when either the header or the pixels cannot be read, so a missing file reaches the
// test as an empty optional.
std::optional<RgbaPicture> read_rgba_png(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return std::nullopt;
  // Set between the two libpng calls, so that the pixels arrive as 8-bit red, green, blue and
  // alpha whatever the file's own layout, written straight over the Rgba elements.
  png.format = PNG_FORMAT_RGBA;
  RgbaPicture picture{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                        static_cast<std::size_t>(picture.height));
  if (png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr) == 0)
    return std::nullopt;
  return picture;
}

class IconFilesTest : public ::testing::Test {
 protected:
  // The page and the shape are drawn on the first call and kept; later calls repeat only the icon
  // itself.
  static RgbaPicture drawn(int size) {
    static const RgbPicture page = draw_main_screen_page();
    static const MonogramShape shape = draw_monogram_shape();
    return draw_monogram_icon(page, shape, size);
  }
};

TEST_F(IconFilesTest, EachThemeSizeHoldsTheIconDrawnAtThatSize) {
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string path = std::string(VEZ_ICON_DIR) + "/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/io.github.vezcalc.vez.png";
    const std::optional<RgbaPicture> file = read_rgba_png(path);
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(file) << path;
    EXPECT_EQ(file->width, size) << path;
    EXPECT_EQ(file->height, size) << path;
    EXPECT_TRUE(file->pixels == drawn(size).pixels) << path;
  }
}

TEST_F(IconFilesTest, TheWindowsIconIsTheIconAtItsSize) {
  const RgbaPicture icon = drawn(window_icon_size);
  // The table has four bytes to a pixel. A wrong size must stop the test, for the loop indexes
  // both by the icon's count: pixel 5 is bytes 20 to 23.
  ASSERT_EQ(icon.pixels.size() * 4, window_icon_rgba.size());
  int differing = 0;
  for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
    const Rgba& p = icon.pixels[i];
    differing += p != Rgba{window_icon_rgba[4 * i], window_icon_rgba[4 * i + 1],
                           window_icon_rgba[4 * i + 2], window_icon_rgba[4 * i + 3]};
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
