/*
 * Picks the drawing path in order of precedence: a non-empty user setting decides alone, then
 * SDL's software renderer, then the OpenGL renderer's name.
 */
#include "desktop/window/window_drawing.h"

#include <array>

namespace {

// Mesa's rasterizers that run on the CPU, as they name themselves.
constexpr std::array<std::string_view, 4> cpu_rasterizers{"llvmpipe", "softpipe", "swrast",
                                                          "Software Rasterizer"};

}  // namespace

WindowDrawing choose_window_drawing(const RendererFacts& facts) {
  if (!facts.acceleration.empty()) {
    const bool none = facts.acceleration == "0" || facts.acceleration == "false" ||
                      facts.acceleration == "software";
    return none ? WindowDrawing::own_surface : WindowDrawing::textured_pass;
  }
  if (facts.software_renderer) return WindowDrawing::own_surface;
  // Matched as a substring, so "llvmpipe (256 bits)" counts too; an empty name matches none and
  // leads to the textured pass.
  for (const std::string_view name : cpu_rasterizers)
    if (facts.gl_renderer.find(name) != std::string_view::npos) return WindowDrawing::own_surface;
  return WindowDrawing::textured_pass;
}
