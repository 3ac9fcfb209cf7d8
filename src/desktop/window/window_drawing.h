#pragma once
// How the window gets its picture to the screen. Through the renderer SDL gives, the page is
// scaled by a textured pass over the whole window for every change, which a graphics card does
// for next to nothing. Where the renderer draws on the CPU itself, the window's own surface is
// faster: the picture rows a change reaches are scaled on the CPU and only that rectangle of
// the window is sent, so a typed character costs a band of rows, not the window.
#include <string_view>

enum class WindowDrawing { textured_pass, own_surface };

struct RendererFacts {
  // SDL_FRAMEBUFFER_ACCELERATION as set by the user, or empty: "0", "false" or "software" ask
  // for the surface, any other value for the renderer.
  std::string_view acceleration;
  bool software_renderer;        // SDL's own renderer, which draws into the surface anyway
  std::string_view gl_renderer;  // the OpenGL renderer's name, or empty
};

WindowDrawing choose_window_drawing(const RendererFacts& facts);
