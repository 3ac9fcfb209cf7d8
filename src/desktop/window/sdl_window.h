#pragma once
// The window that shows the visual page through the palette: it stands in for the monitor of
// the EGA card.
#include <SDL2/SDL.h>

#include <optional>

#include "base/display_state.h"
#include "desktop/window/first_window.h"
#include "desktop/window/surface_picture.h"
#include "desktop/window/textured_picture.h"
#include "desktop/window/window_drawing.h"
#include "desktop/window/x11/x_window_closing.h"
#include "display/rows_to_show.h"

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window on the first call; false when none can be had (SDL_GetError says why).
  bool open();
  bool is_open() const { return window_ != nullptr; }
  // The visual page through the palette, pixel for pixel, then shown. Only the rows drawn
  // since the last present are taken anew, unless the page or the palette is another.
  void show(const DisplayState& state);
  // The last frame again, after the window was uncovered or resized, at the window's size;
  // after a show that failed, the whole of the state last shown, as it stands now.
  void show_again();
  void toggle_full_screen();
  void close();

 private:
  bool create();
  // The renderer SDL gives, or the window's own surface where that renderer draws on the CPU.
  bool choose_drawing();
  bool create_renderer();

  FirstWindow first_window_;
  // From before SDL's video starts until it has ended, so that SDL saves this handler and puts
  // it back when its video ends, which is when the error it drops comes to light.
  std::optional<QuietWindowClosing> quiet_closing_;
  bool tried_ = false;
  // A maximised window that went full screen is maximised again once it is back.
  bool maximised_before_full_screen_ = false;
  bool maximise_when_back_ = false;
  ShownFrame shown_;
  // The display record last shown: the run's own, which outlives the window.
  const DisplayState* last_state_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  WindowDrawing drawing_ = WindowDrawing::textured_pass;
  TexturedPicture textured_;
  SurfacePicture surface_;
};
