#include "desktop/window/sdl_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "display/page_image.h"
#include "failing_sdl_calls.h"
#include "pictures/window_picture.h"
#include "sdl_events.h"

namespace {

// The window on SDL's dummy video driver, whose window surface stays readable after each
// frame. Its renderer is SDL's software renderer, which draws on the CPU: the window draws into
// its own surface, unless SDL_FRAMEBUFFER_ACCELERATION asks for the renderer, which then draws
// the textured pass into that same surface.
class SdlWindowTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    if (*GetParam() != '\0') setenv("SDL_FRAMEBUFFER_ACCELERATION", GetParam(), 1);
    ASSERT_TRUE(window.open()) << SDL_GetError();
    sdl_window = program_window();
    ASSERT_NE(sdl_window, nullptr);
  }
  void TearDown() override {
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  }

  // Paints pixel rows first to end - 1 of a page in one attribute; marks them drawn or not.
  void paint(int page, int first, int end, std::uint8_t attribute, bool marked = true) {
    std::memset(state->pages[static_cast<std::size_t>(page)].data() + first * screen_width,
                attribute, static_cast<std::size_t>((end - first) * screen_width));
    if (!marked) return;
    RowSpan& drawn = state->drawn_rows[static_cast<std::size_t>(page)];
    drawn.first = std::min<std::int16_t>(drawn.first, static_cast<std::int16_t>(first));
    drawn.end = std::max<std::int16_t>(drawn.end, static_cast<std::int16_t>(end));
  }
  // Shows the state as the display's present does, which then forgets the drawn rows.
  void show() {
    window.show(*state);
    state->drawn_rows = {{{screen_height, 0}, {screen_height, 0}}};
  }
  void resize(int width, int height) {
    SDL_SetWindowSize(sdl_window, width, height);
    SDL_PumpEvents();
    window.show_again();
  }

  SDL_Surface* surface() const { return SDL_GetWindowSurface(sdl_window); }
  Uint32 shown_at(int x, int y) const {
    const SDL_Surface* shown = surface();
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch + x * 4, 4);
    Uint8 red = 0, green = 0, blue = 0;
    SDL_GetRGB(pixel, shown->format, &red, &green, &blue);
    return (Uint32{red} << 16) | (Uint32{green} << 8) | blue;
  }
  Placement picture() const {
    return picture_placement({surface()->w, surface()->h});
  }
  // The window's pixel row at the middle of page row y.
  int window_row(int y) const {
    return picture().y + (2 * y + 1) * picture().height / (2 * screen_height);
  }
  // The colour the window shows at the middle of page row y, a quarter of the way across.
  Uint32 shown_at_row(int y) const {
    return shown_at(picture().x + picture().width / 4, window_row(y));
  }
  Uint32 colour_of(std::uint8_t attribute) const {
    const Rgb rgb = colour_value_rgb(state->palette[attribute]);
    return (Uint32{rgb.red} << 16) | (Uint32{rgb.green} << 8) | rgb.blue;
  }
  // Each band of rows, by its middle row, and the attribute it must show.
  void expect_shows(const std::vector<std::pair<int, std::uint8_t>>& bands) const {
    for (const auto& [row, attribute] : bands)
      EXPECT_EQ(shown_at_row(row), colour_of(attribute)) << "row " << row;
  }

  SdlWindow window;
  SDL_Window* sdl_window = nullptr;
  std::unique_ptr<DisplayState> state = std::make_unique<DisplayState>();
};

TEST_P(SdlWindowTest, TakesTheDrawnRowsAndAllOfAnotherPageOrPalette) {
  paint(0, 0, screen_height, 1);
  paint(1, 0, screen_height, 2, false);
  show();
  expect_shows({{7, 1}, {175, 1}, {343, 1}});

  paint(0, 100, 114, 15);
  paint(0, 200, 214, 4, false);  // changed in memory, not drawn: the window keeps its rows
  show();
  expect_shows({{50, 1}, {107, 15}, {207, 1}});

  state->palette[1] = 42;  // another palette: the whole page again
  show();
  expect_shows({{50, 1}, {107, 15}, {207, 4}});

  state->visual_page = 1;  // another page: all of it
  show();
  expect_shows({{50, 2}, {207, 2}});
  state->visual_page = 0;
  show();
  expect_shows({{50, 1}, {107, 15}, {207, 4}});
}

TEST_P(SdlWindowTest, AResizeShowsTheSamePictureAtTheNewSize) {
  paint(0, 0, screen_height, 1);
  paint(0, 140, 154, 14);
  show();
  paint(0, 280, 294, 10);
  show();
  // 1280 x 960 and 1200 x 900 scale the page by the same whole factors; 800 x 600 and
  // 1600 x 1000 by others, and the last leaves bars at the sides.
  for (const auto& [width, height] :
       {std::pair{1280, 960}, {1200, 900}, {800, 600}, {1600, 1000}, {1280, 960}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    resize(width, height);
    expect_shows({{7, 1}, {147, 14}, {287, 10}, {343, 1}});
    // The page's texture and one scaled page at most: a new scale lets the last one go.
    EXPECT_LE(sdl_textures_alive(), 2);
  }
}

// Whatever the window held before, at every size the picture covers its rectangle and black
// bars all the rest, down to a bar one pixel wide or high.
TEST_P(SdlWindowTest, AtEverySizeBlackBarsFillWhatThePictureLeaves) {
  paint(0, 0, screen_height, 1);
  paint(0, 140, 154, 14);
  show();
  for (const auto& [width, height] : {std::pair{1602, 1000}, {802, 600}, {801, 600}, {800, 601},
                                      {700, 800}, {1280, 960}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    SDL_SetWindowSize(sdl_window, width, height);
    SDL_PumpEvents();
    ASSERT_EQ(surface()->w, width);
    SDL_FillRect(surface(), nullptr, SDL_MapRGB(surface()->format, 0xFF, 0, 0xFF));
    window.show_again();
    const Placement at = picture();
    int bar_pixels_not_black = 0;
    int picture_pixels_not_drawn = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool in_picture =
            x >= at.x && x < at.x + at.width && y >= at.y && y < at.y + at.height;
        if (in_picture)
          picture_pixels_not_drawn += shown_at(x, y) == 0xFF00FF;
        else
          bar_pixels_not_black += shown_at(x, y) != 0;
      }
    EXPECT_EQ(bar_pixels_not_black, 0);
    EXPECT_EQ(picture_pixels_not_drawn, 0);
  }
}

// A show that fails leaves the window without the rows it was given: when the window is then
// uncovered or resized, it shows the page as it stands, not nothing and not the frame before.
TEST_P(SdlWindowTest, UncoveredOrResizedAfterAFailedShowItShowsThePageAsItStands) {
  const auto wipe = [this] {
    SDL_FillRect(surface(), nullptr, SDL_MapRGB(surface()->format, 0xFF, 0, 0xFF));
  };
  const std::vector<std::pair<const char*, std::function<void()>>> asked_again{
      {"uncovered", [this] { window.show_again(); }},
      {"resized", [this] { resize(800, 600); }},
  };
  for (const auto& [how, ask_again] : asked_again) {
    SCOPED_TRACE(how);
    paint(0, 0, screen_height, 1);
    show();
    paint(0, 100, 114, 14);
    // The part of the window that draws the page cannot be had for this one show.
    setenv("VEZ_FAILING_SDL_CALL", *GetParam() == '\0' ? "SDL_GetWindowSurface" : "SDL_LockTexture", 1);
    show();
    unsetenv("VEZ_FAILING_SDL_CALL");
    wipe();  // what the window system shows of a window that nothing has drawn again
    ask_again();
    expect_shows({{50, 1}, {107, 14}, {343, 1}});
    // The next change comes as usual.
    paint(0, 200, 214, 4);
    show();
    expect_shows({{107, 14}, {207, 4}, {300, 1}});
  }
}

// Without the variable the software renderer gives way to the window's own surface.
TEST_P(SdlWindowTest, DrawsThroughTheRendererOnlyWhenAskedTo) {
  EXPECT_EQ(SDL_GetRenderer(sdl_window) != nullptr, *GetParam() != '\0');
}

// A calculator waiting at its prompt is no reason to keep the screen awake: the desktop's
// screen saver and power saving stay on while the window is open.
TEST_P(SdlWindowTest, LeavesTheScreenSaverOn) {
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

INSTANTIATE_TEST_SUITE_P(OwnSurfaceAndTexturedPass, SdlWindowTest, ::testing::Values("", "1"),
                         [](const ::testing::TestParamInfo<const char*>& drawing) {
                           return std::string(*drawing.param == '\0' ? "OwnSurface" : "TexturedPass");
                         });

using SdlWindowSurfaceTest = SdlWindowTest;

// What the window sends for a change is only the band of the page rows drawn; a resize or an
// uncovering draws it all again. A mark left in the surface beside the band tells the two apart.
TEST_P(SdlWindowSurfaceTest, AChangeRewritesOnlyItsBandAndShowingAgainAllOfIt) {
  ASSERT_EQ(SDL_GetRenderer(sdl_window), nullptr);
  paint(0, 0, screen_height, 1);
  show();
  const auto mark = [this](int y) {
    const SDL_Rect at{picture().x, window_row(y), picture().width, 1};
    SDL_FillRect(surface(), &at, SDL_MapRGB(surface()->format, 0xFF, 0, 0xFF));
  };
  const auto marked = [this](int y) { return shown_at_row(y) == 0xFF00FF; };
  // One change after another, as keys are typed: each sends its own band alone.
  for (const int row : {100, 200}) {
    SCOPED_TRACE("rows from " + std::to_string(row));
    mark(row - 10);
    mark(row + 20);
    paint(0, row, row + 14, 14);
    show();
    expect_shows({{row, 14}, {row + 13, 14}, {50, 1}});
    EXPECT_TRUE(marked(row - 10));
    EXPECT_TRUE(marked(row + 20));
  }
  mark(90);
  mark(120);

  window.show_again();
  EXPECT_FALSE(marked(90));
  EXPECT_FALSE(marked(120));
  expect_shows({{90, 1}, {107, 14}, {120, 1}, {207, 14}});
}

// The whole window: the page exactly as the pictures of pages scale it, centred between black
// bars.
TEST_P(SdlWindowSurfaceTest, ShowsThePictureOfThePageBetweenBlackBars) {
  std::mt19937 random(4);
  for (std::uint8_t& pixel : state->pages[0]) pixel = static_cast<std::uint8_t>(random() & 15);
  state->drawn_rows[0] = {0, screen_height};
  show();
  RgbPicture page{screen_width, screen_height, visual_page_rgb(*state)};
  for (const auto& [width, height] : {std::pair{1280, 960}, {1600, 1000}, {700, 800}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    resize(width, height);
    ASSERT_EQ(surface()->w, width);
    const Placement at = picture();
    const RgbPicture model = window_picture(page, at.width, at.height);
    int pixels_not_as_pictured = 0;
    int bars_not_black = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Uint32 shown = shown_at(x, y);
        if (x < at.x || x >= at.x + at.width || y < at.y || y >= at.y + at.height) {
          bars_not_black += shown != 0;
          continue;
        }
        const Rgb expected = model.pixels[static_cast<std::size_t>((y - at.y) * at.width + x - at.x)];
        pixels_not_as_pictured += shown != ((Uint32{expected.red} << 16) |
                                            (Uint32{expected.green} << 8) | expected.blue);
      }
    EXPECT_EQ(pixels_not_as_pictured, 0);
    EXPECT_EQ(bars_not_black, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(OwnSurface, SdlWindowSurfaceTest, ::testing::Values(""));

}  // namespace
