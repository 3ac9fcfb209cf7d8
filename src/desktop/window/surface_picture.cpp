/*
 * Packs the page's changed rows into page_ in the surface's own pixel layout, scales them and
 * writes them into the window's surface. The surface is fetched anew for each drawing, because SDL
 * replaces it when the window changes size. While the size equals output_, show sends one band;
 * otherwise it goes through draw_whole, as show_again does, which sets the placement and scaler
 * size that the band path relies on. open comes first, since it stores the window.
 */
#include "desktop/window/surface_picture.h"

#include "display/page_image.h"

namespace {

// Blending takes each byte of a pixel on its own, so every channel must fill one byte.
bool has_byte_channels(const SDL_PixelFormat& format) {
  const auto is_byte = [](Uint32 mask) {
    return mask == 0xFFu || mask == 0xFF00u || mask == 0xFF0000u || mask == 0xFF000000u;
  };
  return format.BytesPerPixel == 4 && is_byte(format.Rmask) && is_byte(format.Gmask) &&
         is_byte(format.Bmask);
}

// Whichever byte red, green and blue leave is set too, as the alpha byte of the layout.
PixelLayout layout_of(const SDL_PixelFormat& format) {
  // The four shifts of a pixel add up to 48, so red 16, green 8 and blue 0 leave 24 for the fourth
  // byte.
  return {format.Rshift, format.Gshift, format.Bshift,
          0 + 8 + 16 + 24 - format.Rshift - format.Gshift - format.Bshift};
}

}  // namespace

bool SurfacePicture::open(SDL_Window* window) {
  window_ = window;
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  return surface != nullptr && has_byte_channels(*surface->format);
}

bool SurfacePicture::show(const Page& page, const Palette& palette, RowSpan rows) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  // Packed before the size is compared, so that page_ is current on both paths.
  pack_page_rows(page, palette, layout_of(*surface->format), rows,
                 page_.data() + rows.first * screen_width, screen_width * 4);
  const Size output{surface->w, surface->h};
  if (output != output_) {
    output_ = output;
    return draw_whole(surface, rows);
  }
  scaler_.take_page_rows(page_.data(), rows);
  const RowSpan band = scaler_.picture_rows_of(rows);
  if (band.first >= band.end) return true;
  const SDL_Rect changed{picture_.x, picture_.y + band.first, picture_.width,
                         band.end - band.first};
  return write_rows(surface, band) && SDL_UpdateWindowSurfaceRects(window_, &changed, 1) == 0;
}

bool SurfacePicture::show_again() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  output_ = {surface->w, surface->h};
  return draw_whole(surface, {0, 0});
}

bool SurfacePicture::draw_whole(SDL_Surface* surface, RowSpan changed) {
  picture_ = picture_placement(output_);
  const Size size{picture_.width, picture_.height};
  // The page's rows at the picture's size stay while the size does.
  if (size != scaler_.size()) {
    scaler_.set_size(size);
    // Rows scaled for the old size are of no use, so the whole page is taken again from page_.
    changed = {0, screen_height};
  }
  scaler_.take_page_rows(page_.data(), changed);
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  for (const Placement& bar : bars_around(picture_, output_)) {
    const SDL_Rect rect{bar.x, bar.y, bar.width, bar.height};
    if (rect.w > 0 && rect.h > 0) SDL_FillRect(surface, &rect, black);
  }
  return write_rows(surface, {0, static_cast<std::int16_t>(picture_.height)}) &&
         SDL_UpdateWindowSurface(window_) == 0;
}

bool SurfacePicture::write_rows(SDL_Surface* surface, RowSpan picture_rows) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  // The pixel pointer is read after the lock, as it is only valid then; the pitch counts bytes and
  // may exceed the row's width.
  auto* origin = static_cast<std::uint8_t*>(surface->pixels) +
                 static_cast<std::ptrdiff_t>(picture_.y) * surface->pitch + picture_.x * 4;
  scaler_.write_picture_rows(picture_rows, origin, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}
