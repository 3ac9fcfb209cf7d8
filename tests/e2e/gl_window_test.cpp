// The window on an X server whose OpenGL is Mesa's llvmpipe, which draws on the CPU: the window
// draws into its own surface rather than through that renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "child_process.h"
#include "desktop/window/sdl_window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The name of the OpenGL renderer that SDL's own renderer draws through on this display, or
// nothing when SDL's renderer is not OpenGL.
std::string sdl_gl_renderer_name() {
  SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
  if (window == nullptr) return "";
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  std::string name;
  SDL_RendererInfo info{};
  if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
      std::string_view(info.name).substr(0, 6) == "opengl" && SDL_GL_GetCurrentContext() != nullptr) {
    using GetString = const unsigned char* (*)(unsigned int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* found = get_string != nullptr ? get_string(0x1F01) : nullptr;
    if (found != nullptr) name = reinterpret_cast<const char*>(found);
  }
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return name;
}

TEST(GlWindowTest, OnLlvmpipeTheWindowDrawsIntoItsOwnSurface) {
  ChildProcess xvfb({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                    ChildOptions{});
  if (!xvfb.await_output("\n", 15s)) GTEST_SKIP() << "Xvfb could not start a virtual display";
  const std::string name = ":" + xvfb.output_so_far().substr(0, xvfb.output_so_far().find('\n'));
  setenv("DISPLAY", name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
#if defined(__SANITIZE_ADDRESS__)
  // Mesa's driver keeps memory past its unloading, where the leak checker cannot name it.
  const __lsan::ScopedDisabler mesa_keeps;
#endif
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const std::string gl_name = sdl_gl_renderer_name();
  if (gl_name.find("llvmpipe") == std::string::npos) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    xvfb.terminate(5s);
    GTEST_SKIP() << "SDL's renderer here is not OpenGL on llvmpipe: '" << gl_name << "'";
  }
  {
    SdlWindow window;
    ASSERT_TRUE(window.open()) << SDL_GetError();
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; id < 1000 && shown == nullptr; ++id)
      if (SDL_Window* found = SDL_GetWindowFromID(id))
        if (std::string(SDL_GetWindowTitle(found)) == "vez") shown = found;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(SDL_GetRenderer(shown), nullptr) << "drawn through " << gl_name;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  xvfb.terminate(5s);
}

}  // namespace
