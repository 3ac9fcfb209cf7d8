#pragma once
// The page scaled into a 4:3 picture on the CPU, as a graphics card's textured pass draws it:
// every page pixel repeated by the whole factors, then one linear step to the picture's size.
// The window's own surface and the pictures of pages are drawn so. A few changed page rows
// cost only the picture rows they reach.
#include <cstdint>
#include <vector>

#include "base/display_state.h"
#include "display/picture_geometry.h"

class PictureScaler {
 public:
  // The picture's size; a new one leaves every row of it to be taken again.
  void set_size(Size picture);
  Size size() const { return size_; }
  // Rows of the page's pixels (640 32-bit pixels a row from the page's top left), blended
  // across the picture's width. The four bytes of a pixel are blended each on its own, so any
  // byte order will do.
  void take_page_rows(const std::uint32_t* page_pixels, RowSpan rows);
  // The picture rows that blend any of the page rows.
  RowSpan picture_rows_of(RowSpan page_rows) const;
  // Picture rows, blended down from the page rows taken, as 32-bit pixels from the top left
  // of pixels; pitch is the bytes from one row to the next.
  void write_picture_rows(RowSpan picture_rows, std::uint8_t* pixels, int pitch) const;

  // One position of the picture along an axis: the two page positions it blends, and the
  // second one's share out of 65536.
  struct Blend {
    std::int16_t first;
    std::int16_t second;
    std::uint32_t share;
  };
  // Along one axis, for the page repeated to the repeated extent.
  static std::vector<Blend> blends_along(int page_extent, int repeated_extent,
                                         int picture_extent);

 private:
  Size size_{0, 0};
  std::vector<Blend> across_;
  std::vector<Blend> down_;
  // Each page row at the picture's width, four 16-bit channels a pixel, 8 bits of them below
  // the channel's own.
  std::vector<std::uint16_t> wide_rows_;
};
