#include "desktop/window/window_drawing.h"

#include <gtest/gtest.h>

namespace {

constexpr auto surface = WindowDrawing::own_surface;
constexpr auto textured = WindowDrawing::textured_pass;

TEST(WindowDrawingTest, TheSurfaceWhereTheRendererDrawsOnTheCpuUnlessTheUserSaysOtherwise) {
  struct Case {
    RendererFacts facts;
    WindowDrawing expected;
  };
  for (const Case& c : {
           // A graphics card's renderer draws the textured pass for next to nothing.
           Case{{"", false, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"},
                textured},
           Case{{"", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, textured},
           Case{{"", false, ""}, textured},  // a renderer that is not OpenGL
           // Mesa drawing on the CPU, and SDL's own software renderer.
           Case{{"", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, surface},
           Case{{"", false, "Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)"}, surface},  // older Mesa
           Case{{"", false, "softpipe"}, surface},
           Case{{"", false, "Software Rasterizer"}, surface},
           Case{{"", true, ""}, surface},
           // SDL's variable for whether the window's surface goes through the renderer.
           Case{{"0", false, "AMD Radeon RX 6600"}, surface},
           Case{{"false", false, "AMD Radeon RX 6600"}, surface},
           Case{{"software", false, "AMD Radeon RX 6600"}, surface},
           Case{{"1", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, textured},
           Case{{"opengl", true, ""}, textured},
       }) {
    EXPECT_EQ(choose_window_drawing(c.facts), c.expected)
        << "'" << c.facts.acceleration << "', " << c.facts.software_renderer << ", '"
        << c.facts.gl_renderer << "'";
  }
}

}  // namespace
