/*
 * Carries a change through two textures that persist between frames: the changed rows go into
 * page_, from there enlarged into scaled_, and scaled_ is stretched onto the window. The bars and
 * the last copy are drawn anew for each frame. Without a scaled target, page_ is drawn straight to
 * the window. open must succeed before the first show; the textures belong to this object, while
 * the renderer is only borrowed.
 */
#include "desktop/window/textured_picture.h"

#include "display/page_image.h"

TexturedPicture::~TexturedPicture() {
  close();
}

bool TexturedPicture::open(SDL_Renderer* renderer) {
  renderer_ = renderer;
  page_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                            screen_width, screen_height);
  if (page_ == nullptr) return false;
  SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
  return true;
}

bool TexturedPicture::show(const Page& page, const Palette& palette, RowSpan rows) {
  if (!upload_rows(page, palette, rows)) return false;
  render(rows);
  return true;
}

bool TexturedPicture::upload_rows(const Page& page, const Palette& palette, RowSpan rows) {
  // The lock covers just the band, and pixels points at its first row, not at the top of the page.
  const SDL_Rect band{0, rows.first, screen_width, rows.end - rows.first};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(page_, &band, &pixels, &pitch) != 0) return false;
  pack_page_rows(page, palette, argb_pixels, rows, pixels, pitch);
  SDL_UnlockTexture(page_);
  return true;
}

bool TexturedPicture::fit_scaled_target(Placement picture) {
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // A limit of 0 means that none was reported, or that the query failed and left info zeroed.
  const Size limit{info.max_texture_width > 0 ? info.max_texture_width : 4096,
                   info.max_texture_height > 0 ? info.max_texture_height : 4096};
  const Size wanted = crisp_scaled_size(picture, limit);
  // The texture is kept with its content, and false tells render that the changed rows are enough.
  if (scaled_ != nullptr && wanted == scaled_size_) return false;
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              wanted.width, wanted.height);
  scaled_size_ = wanted;
  if (scaled_ != nullptr) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  return scaled_ != nullptr;
}

void TexturedPicture::render(RowSpan changed) {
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
      // With a scaled size of 1280 x 1050 the factors are 2 and 3, so page rows 10 to 12, the end
      // excluded, fill 6 rows from row 30.
      const SDL_Rect to{0, changed.first * down, screen_width * across, from.h * down};
      if (SDL_SetRenderTarget(renderer_, scaled_) == 0) {
        SDL_RenderCopy(renderer_, page_, &from, &to);
        // Back to the window, or the bars and the picture would land in the texture.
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
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const Placement& bar : bars_around(picture, output)) {
    const SDL_Rect rect{bar.x, bar.y, bar.width, bar.height};
    if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(renderer_, &rect);
  }
  const SDL_Rect destination{picture.x, picture.y, picture.width, picture.height};
  SDL_RenderCopy(renderer_, source, nullptr, &destination);
  SDL_RenderPresent(renderer_);
}

void TexturedPicture::close() {
  // Must run while the renderer still exists, since SDL frees a renderer's textures with it. The
  // cleared pointers let the destructor call this again after an explicit close.
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (page_ != nullptr) SDL_DestroyTexture(page_);
  scaled_ = nullptr;
  page_ = nullptr;
  scaled_size_ = {0, 0};
  renderer_ = nullptr;
}
