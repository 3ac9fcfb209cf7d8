#pragma once
// The picture in the window's own surface, scaled on the CPU: a change sends only the band of
// the window that its page rows reach; a new size or an uncovering draws all of it.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "base/display_state.h"
#include "display/picture_scaler.h"
#include "display/picture_geometry.h"

class SurfacePicture {
 public:
  // Takes the window's surface; false when the window has none, or none whose pixels hold each
  // colour channel in a byte of its own.
  bool open(SDL_Window* window);
  // The page's rows into the window; false when the surface could not be had, so that all of
  // them come next time.
  bool show(const Page& page, const Palette& palette, RowSpan rows);
  // The last picture again, all of it, at the window's size; false when the window could not
  // take it.
  bool show_again();

 private:
  // The bars and the picture, with the page rows that changed since the last picture; false
  // when the window could not take them.
  bool draw_whole(SDL_Surface* surface, RowSpan changed);
  bool write_rows(SDL_Surface* surface, RowSpan picture_rows);

  SDL_Window* window_ = nullptr;
  // The page as last shown, through the palette, in the surface's pixels.
  std::vector<std::uint32_t> page_ = std::vector<std::uint32_t>(page_size);
  PictureScaler scaler_;
  Size output_{0, 0};  // the surface's size when last drawn whole
  Placement picture_{0, 0, 0, 0};
};
