#include "desktop/window/sdl_window.h"

#include <array>

#include "desktop/process/sdl_setup.h"
#include "desktop/window/sdl_window_icon.h"
#include "desktop/window/x11/x_window_closing.h"
#include "display/page_image.h"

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
  // Shown once per display refresh at most; a renderer without vsync will do where none has it.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return false;
  page_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                            screen_width, screen_height);
  if (page_ == nullptr) return false;
  SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
  SDL_ShowWindow(window_);
  SDL_StartTextInput();
  return true;
}

void SdlWindow::show(const DisplayState& state) {
  if (!is_open()) return;
  const int visual = state.visual_page & 1;
  RowSpan rows = state.drawn_rows[visual];
  // The texture holds the page last shown through the palette last shown.
  if (!has_frame_ || visual != shown_page_ || state.palette != shown_palette_)
    rows = {0, screen_height};
  if (rows.first >= rows.end) return;
  if (!upload_rows(state.pages[visual], state.palette, rows)) {
    has_frame_ = false;  // the texture may miss these rows: all of them next time
    return;
  }
  has_frame_ = true;
  shown_page_ = visual;
  shown_palette_ = state.palette;
  render(rows);
}

bool SdlWindow::upload_rows(const Page& page, const Palette& palette, RowSpan rows) {
  const SDL_Rect band{0, rows.first, screen_width, rows.end - rows.first};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(page_, &band, &pixels, &pitch) != 0) return false;
  pack_page_rows(page, palette, argb_pixels, rows, pixels, pitch);
  SDL_UnlockTexture(page_);
  return true;
}

void SdlWindow::show_again() {
  if (is_open() && has_frame_) render({0, 0});
}

bool SdlWindow::fit_scaled_target(Placement picture) {
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const Size limit{info.max_texture_width > 0 ? info.max_texture_width : 4096,
                   info.max_texture_height > 0 ? info.max_texture_height : 4096};
  const Size wanted = crisp_scaled_size(picture, limit);
  if (scaled_ != nullptr && wanted == scaled_size_) return false;
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              wanted.width, wanted.height);
  scaled_size_ = wanted;
  if (scaled_ != nullptr) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  return scaled_ != nullptr;
}

void SdlWindow::render(RowSpan changed) {
  first_window_.settle(window_);
  Size output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
  const Placement picture = picture_placement(output);
  // A new scaled target holds nothing yet; one of the same size already holds the page but
  // for the rows that changed.
  if (fit_scaled_target(picture)) changed = {0, screen_height};
  SDL_Texture* source = page_;
  if (scaled_ != nullptr) {
    source = scaled_;
    if (changed.first < changed.end) {
      const int across = scaled_size_.width / screen_width;
      const int down = scaled_size_.height / screen_height;
      const SDL_Rect from{0, changed.first, screen_width, changed.end - changed.first};
      const SDL_Rect to{0, changed.first * down, screen_width * across, from.h * down};
      if (SDL_SetRenderTarget(renderer_, scaled_) == 0) {
        SDL_RenderCopy(renderer_, page_, &from, &to);
        SDL_SetRenderTarget(renderer_, nullptr);
      } else {
        // The target misses these rows now: made anew, and filled, next time.
        SDL_DestroyTexture(scaled_);
        scaled_ = nullptr;
        source = page_;
      }
    }
  }
  // Black bars where the picture leaves room; the picture covers the rest.
  const std::array<SDL_Rect, 4> bars{{
      {0, 0, picture.x, output.height},
      {picture.x + picture.width, 0, output.width - picture.x - picture.width, output.height},
      {0, 0, output.width, picture.y},
      {0, picture.y + picture.height, output.width, output.height - picture.y - picture.height},
  }};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  const SDL_Rect destination{picture.x, picture.y, picture.width, picture.height};
  SDL_RenderCopy(renderer_, source, nullptr, &destination);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::toggle_full_screen() {
  if (!is_open()) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::close() {
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (page_ != nullptr) SDL_DestroyTexture(page_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  const bool started = tried_ && SDL_WasInit(SDL_INIT_VIDEO) != 0;
  scaled_ = nullptr;
  page_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  has_frame_ = false;
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  quiet_closing_.reset();
}
