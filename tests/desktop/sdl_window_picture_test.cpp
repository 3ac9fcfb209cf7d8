// The window's picture as a user sees it, pixel by pixel: where the page stands in the window
// and how its pixels are blended on the way there. On SDL's dummy video driver the window's
// surface keeps the last frame, however the window drew it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "desktop/window/sdl_window.h"
#include "display/page_image.h"

namespace {

constexpr std::uint8_t blue = 1;
constexpr std::uint8_t white = 15;

class SdlWindowPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    ASSERT_TRUE(window.open()) << SDL_GetError();
    for (Uint32 id = 1; id < 1000; ++id)
      if (SDL_Window* found = SDL_GetWindowFromID(id))
        if (std::string(SDL_GetWindowTitle(found)) == "vez") sdl_window = found;
    ASSERT_NE(sdl_window, nullptr);
  }
  void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }

  // Each page pixel's attribute from its place.
  template <class Attribute>
  void paint(Attribute attribute_at) {
    Page& page = state->pages[0];
    for (int y = 0; y < screen_height; ++y)
      for (int x = 0; x < screen_width; ++x)
        page[static_cast<std::size_t>(y * screen_width + x)] = attribute_at(x, y);
  }
  // The whole page, shown in a window of that size as the display's present shows it.
  void show_at(int width, int height) {
    SDL_SetWindowSize(sdl_window, width, height);
    SDL_PumpEvents();
    window.show_again();
    state->drawn_rows[0] = {0, screen_height};
    ++state->palette[blue];  // another palette than last time: the whole page is taken anew
    window.show(*state);
  }

  SDL_Surface* surface() const { return SDL_GetWindowSurface(sdl_window); }
  // The colour the window shows at one of its pixels, as 0xRRGGBB.
  Uint32 shown_at(int x, int y) const {
    const SDL_Surface* shown = surface();
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch +
                    x * shown->format->BytesPerPixel,
                shown->format->BytesPerPixel);
    Uint8 red = 0, green = 0, blue_part = 0;
    SDL_GetRGB(pixel, shown->format, &red, &green, &blue_part);
    return (Uint32{red} << 16) | (Uint32{green} << 8) | blue_part;
  }
  Uint32 colour_of(std::uint8_t attribute) const {
    const Rgb rgb = colour_value_rgb(state->palette[attribute]);
    return (Uint32{rgb.red} << 16) | (Uint32{rgb.green} << 8) | rgb.blue;
  }

  SdlWindow window;
  SDL_Window* sdl_window = nullptr;
  std::unique_ptr<DisplayState> state = std::make_unique<DisplayState>();
};

// The page at the 4:3 shape of the monitor, as large as the window holds, centred: black bars
// fill the rest, and the page's outermost pixels stand on the picture's edges, none cut off.
TEST_F(SdlWindowPictureTest, ThePageFillsTheLargestCentred4By3RectangleBetweenBlackBars) {
  // A white edge two pixels wide around a blue page.
  paint([](int x, int y) {
    const bool edge = x < 2 || x >= screen_width - 2 || y < 2 || y >= screen_height - 2;
    return edge ? white : blue;
  });
  const struct {
    int width, height;
    SDL_Rect picture;
  } cases[] = {
      {1280, 960, {0, 0, 1280, 960}},     // exactly 4:3
      {1600, 1000, {134, 0, 1332, 999}},  // wider: bars at the sides
      {800, 900, {0, 150, 800, 600}},     // taller: bars above and below
      {1000, 700, {34, 0, 932, 699}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    show_at(c.width, c.height);
    ASSERT_EQ(surface()->w, c.width);
    ASSERT_EQ(surface()->h, c.height);
    const SDL_Rect& p = c.picture;
    int bar_pixels_not_black = 0;
    int edge_pixels_not_white = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inside = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
        const bool on_edge = inside && (x == p.x || x == p.x + p.w - 1 || y == p.y ||
                                        y == p.y + p.h - 1);
        if (!inside) bar_pixels_not_black += shown_at(x, y) != 0x000000;
        if (on_edge) edge_pixels_not_white += shown_at(x, y) != colour_of(white);
      }
    }
    EXPECT_EQ(bar_pixels_not_black, 0);
    EXPECT_EQ(edge_pixels_not_white, 0);
    EXPECT_EQ(shown_at(p.x + p.w / 2, p.y + p.h / 2), colour_of(blue));
  }
}

// The page is scaled by whole factors first, so that its pixels stay crisp, and only the last
// step to the picture's size blends neighbouring rows or columns: every row and every column
// of the page, even in stripes one pixel wide, shows unblended somewhere in the window. That
// step does blend where the size is no whole multiple of the page's, so that no page row or
// column is drawn a window pixel wider than the next.
TEST_F(SdlWindowPictureTest, EveryPageRowAndColumnShowsUnblended) {
  const struct {
    const char* stripes;
    bool across;  // the stripes run across the page, one per pixel row
  } patterns[] = {{"one per row", true}, {"one per column", false}};
  for (const auto& pattern : patterns) {
    paint([&](int x, int y) { return (pattern.across ? y : x) % 2 == 0 ? white : blue; });
    for (const auto& [width, height] : {std::pair{1280, 960}, {1600, 1200}, {1920, 1440}}) {
      SCOPED_TRACE(std::string(pattern.stripes) + " at " + std::to_string(width) + " x " +
                   std::to_string(height));
      show_at(width, height);
      const int page_extent = pattern.across ? screen_height : screen_width;
      const int window_extent = pattern.across ? height : width;
      // The page row or column whose middle is nearest each window row or column, and
      // whether one of those shows its colour as it is.
      std::vector<bool> shown_unblended(static_cast<std::size_t>(page_extent), false);
      int blended = 0;
      int mixed_with_another_colour = 0;
      for (int at = 0; at < window_extent; ++at) {
        const int page_at = (2 * at + 1) * page_extent / (2 * window_extent);
        const std::uint8_t attribute = page_at % 2 == 0 ? white : blue;
        const Uint32 shown =
            pattern.across ? shown_at(width / 3, at) : shown_at(at, height / 3);
        if (shown == colour_of(attribute)) shown_unblended[static_cast<std::size_t>(page_at)] = true;
        if (shown != colour_of(white) && shown != colour_of(blue)) ++blended;
        for (const int channel : {0, 8, 16}) {
          const auto part = [channel](Uint32 colour) { return (colour >> channel) & 0xFF; };
          const auto [low, high] = std::minmax({part(colour_of(white)), part(colour_of(blue))});
          mixed_with_another_colour += part(shown) < low || part(shown) > high;
        }
      }
      int blurred = 0;
      for (const bool unblended : shown_unblended) blurred += !unblended;
      const char* lines = pattern.across ? "rows" : "columns";
      EXPECT_EQ(blurred, 0) << "page " << lines << " that show only blended";
      EXPECT_EQ(mixed_with_another_colour, 0) << "window " << lines << " of other colours";
      if (window_extent % page_extent != 0) {
        EXPECT_GT(blended, 0) << "the last step blends no window " << lines;
      }
      // Shrunk in the last step, never enlarged: between two page lines one blended line at
      // most.
      EXPECT_LT(blended, page_extent) << "blended window " << lines;
    }
  }
}

}  // namespace
