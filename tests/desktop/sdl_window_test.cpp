#include "desktop/window/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "display/page_image.h"

namespace {

// The window on SDL's dummy video driver with its software renderer, whose frames stay
// readable after they are shown.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    ASSERT_TRUE(window.open()) << SDL_GetError();
    for (Uint32 id = 1; id < 1000; ++id)
      if (SDL_Window* found = SDL_GetWindowFromID(id))
        if (std::string(SDL_GetWindowTitle(found)) == "vez") sdl_window = found;
    ASSERT_NE(sdl_window, nullptr);
    renderer = SDL_GetRenderer(sdl_window);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }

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

  // The colour the window shows at the middle of page row y, a quarter of the way across.
  Uint32 shown_at_row(int y) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Placement picture = picture_placement({width, height});
    const SDL_Rect at{picture.x + picture.width / 4,
                      picture.y + (2 * y + 1) * picture.height / (2 * screen_height), 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel & 0xFFFFFF;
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
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<DisplayState> state = std::make_unique<DisplayState>();
};

TEST_F(SdlWindowTest, TakesTheDrawnRowsAndAllOfAnotherPageOrPalette) {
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

TEST_F(SdlWindowTest, AResizeShowsTheSamePictureAtTheNewSize) {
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
  }
}

}  // namespace
