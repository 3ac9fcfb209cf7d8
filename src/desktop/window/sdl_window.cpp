#include "desktop/window/sdl_window.h"

#include <string_view>

#include "desktop/process/sdl_setup.h"
#include "desktop/window/sdl_window_icon.h"
#include "desktop/window/x11/x_window_closing.h"

SdlWindow::~SdlWindow() {
  close();
}

bool SdlWindow::open() {
  if (tried_) return is_open();
  tried_ = true;
  name_window_class();
  quiet_closing_.emplace();
  if (!start_sdl_video()) return false;
  if (create()) return true;
  close();
  return false;
}

bool SdlWindow::create() {
  const SDL_Rect place = first_window_.creation_rect();
  // Hidden until the renderer is there: a renderer that needs another kind of window has SDL
  // destroy this one and make a new one, which would flash a first window on the desktop.
  window_ = SDL_CreateWindow("vez", place.x, place.y, place.w, place.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) return false;
  show_window_icon(window_);
  if (!create_renderer() || !choose_drawing()) return false;
  SDL_ShowWindow(window_);
  SDL_StartTextInput();
  return true;
}

bool SdlWindow::create_renderer() {
  // Shown once per display refresh at most; a renderer without vsync will do where none has it.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  return renderer_ != nullptr;
}

namespace {

// The name the OpenGL renderer's driver gives itself, while its context is current.
std::string_view gl_renderer_name(const SDL_RendererInfo& info) {
  if (std::string_view(info.name).substr(0, 6) != "opengl" || SDL_GL_GetCurrentContext() == nullptr)
    return {};
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int gl_renderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string != nullptr ? get_string(gl_renderer) : nullptr;
  return name != nullptr ? std::string_view(reinterpret_cast<const char*>(name)) : "";
}

}  // namespace

bool SdlWindow::choose_drawing() {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const char* acceleration = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  drawing_ = choose_window_drawing({acceleration != nullptr ? acceleration : "",
                                    (info.flags & SDL_RENDERER_SOFTWARE) != 0,
                                    gl_renderer_name(info)});
  if (drawing_ == WindowDrawing::own_surface) {
    // The surface and a renderer cannot share the window; and the surface is to be the
    // window system's own, not one that SDL draws through a renderer again.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (surface_.open(window_)) return true;
    // A video driver without a surface of its own: the renderer after all.
    drawing_ = WindowDrawing::textured_pass;
    if (!create_renderer()) return false;
  }
  return textured_.open(renderer_);
}

void SdlWindow::show(const DisplayState& state) {
  if (!is_open()) return;
  const RowSpan rows = rows_to_show(state, shown_);
  if (rows.first >= rows.end) return;
  first_window_.settle(window_);
  const Page& page = state.pages[state.visual_page & 1];
  const bool shown = drawing_ == WindowDrawing::own_surface
                         ? surface_.show(page, state.palette, rows)
                         : textured_.show(page, state.palette, rows);
  // A window that may miss these rows gets all of them next time.
  shown_ = shown ? frame_shown(state) : ShownFrame{};
  last_state_ = &state;
}

void SdlWindow::show_again() {
  if (!is_open()) return;
  if (maximise_when_back_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
    maximise_when_back_ = false;
    SDL_MaximizeWindow(window_);
  }
  if (!shown_.held) {
    // The last show failed, so the window holds no frame worth drawing again: the page as it
    // stands now comes whole instead, rather than nothing until the run presents again.
    if (last_state_ != nullptr) show(*last_state_);
    return;
  }
  first_window_.settle(window_);
  if (drawing_ == WindowDrawing::own_surface) {
    if (!surface_.show_again()) shown_ = ShownFrame{};
  } else {
    textured_.show_again();
  }
}

void SdlWindow::toggle_full_screen() {
  if (!is_open()) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & SDL_WINDOW_FULLSCREEN) == 0) {
    maximised_before_full_screen_ = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Back at its plain size first, and maximised again only once the window system has it
  // there: a Wayland window that left full screen straight for its maximised size drew its
  // title bar beyond that size, for which the compositor closed the program's connection.
  SDL_RestoreWindow(window_);
  SDL_SetWindowFullscreen(window_, 0);
  maximise_when_back_ = maximised_before_full_screen_;
}

void SdlWindow::close() {
  textured_.close();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  const bool started = tried_ && SDL_WasInit(SDL_INIT_VIDEO) != 0;
  renderer_ = nullptr;
  window_ = nullptr;
  shown_ = ShownFrame{};
  last_state_ = nullptr;
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  quiet_closing_.reset();
}
