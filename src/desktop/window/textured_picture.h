#pragma once
// The picture through SDL's renderer: the page's rows through the palette into a texture of the
// page, nearest-neighbour into a texture whole factors larger, and that drawn with linear
// filtering over the whole window.
#include <SDL2/SDL.h>

#include "base/display_state.h"
#include "display/picture_geometry.h"

class TexturedPicture {
 public:
  TexturedPicture() = default;
  ~TexturedPicture();
  TexturedPicture(const TexturedPicture&) = delete;
  TexturedPicture& operator=(const TexturedPicture&) = delete;

  // Takes the window's renderer; false when the page's texture cannot be had.
  bool open(SDL_Renderer* renderer);
  // The page's rows into the window; false when they could not be taken, so that all of them
  // come next time.
  bool show(const Page& page, const Palette& palette, RowSpan rows);
  // The last picture again, to the window's size.
  void show_again() { render({0, 0}); }
  void close();

 private:
  bool upload_rows(const Page& page, const Palette& palette, RowSpan rows);
  // Makes the scaled page fit the picture; true when it was made anew, and so holds nothing.
  bool fit_scaled_target(Placement picture);
  // The rows of the page that changed into the scaled page, then the scaled page into the
  // window.
  void render(RowSpan changed);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* page_ = nullptr;    // 640 x 350, one texel per pixel
  SDL_Texture* scaled_ = nullptr;  // the page at whole factors, or none
  Size scaled_size_{0, 0};
};
