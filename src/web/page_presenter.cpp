#include "web/page_presenter.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "display/page_image.h"
#include "display/picture_geometry.h"
#include "display/rows_to_show.h"

namespace {

// Page rows first to end - 1 of the pixels are new; with the text cursor's cell in pixels of the
// page, whose row the page keeps in view. The pixels stay where they are for the next present.
EM_JS(void, show_page,
      (const std::uint32_t* pixels, int first, int end, int cursor_left, int cursor_top,
       int cursor_right, int cursor_bottom), {
  vezPage.showPage(HEAPU8.buffer, pixels, first, end,
                   { left: cursor_left, top: cursor_top, right: cursor_right,
                     bottom: cursor_bottom });
});

EM_JS(void, show_blank_page, (), { vezPage.showBlankPage(); });

EM_JS(void, take_geometry, (int width, int height), { vezPage.takeGeometry(width, height); });

EM_JS(void, size_screen,
      (double width, double height, int pixel_width, int pixel_height, int scaled_width,
       int scaled_height),
      { vezPage.sizeScreen(width, height, pixel_width, pixel_height, scaled_width, scaled_height); });

}  // namespace

extern "C" {

// The screen canvas for a window of the given size in CSS pixels, as the window places its
// picture: the largest 4:3 size, its device pixels, and the page scaled by whole factors to at
// least those, within the largest canvas the browser takes.
EMSCRIPTEN_KEEPALIVE void vez_size_screen(double window_width, double window_height,
                                          double pixel_ratio, int largest_canvas) {
  const Extent picture = largest_exact_four_by_three(Extent{window_width, window_height});
  const Size pixels{std::max(1, static_cast<int>(std::lround(picture.width * pixel_ratio))),
                    std::max(1, static_cast<int>(std::lround(picture.height * pixel_ratio)))};
  const Size scaled =
      crisp_scaled_size({0, 0, pixels.width, pixels.height}, {largest_canvas, largest_canvas});
  size_screen(picture.width, picture.height, pixels.width, pixels.height, scaled.width,
              scaled.height);
}
}

PagePresenter::PagePresenter() {
  take_geometry(screen_width, screen_height);
}

void PagePresenter::present(const DisplayState& state) {
  const RowSpan rows = rows_to_show(state, shown_);
  if (rows.first < rows.end)
    pack_page_rows(state.pages[state.visual_page & 1], state.palette, rgba_bytes, rows,
                   pixels_.data() + rows.first * screen_width, screen_width * 4);
  shown_ = frame_shown(state);
  // A full row's cursor rests beyond its last column until something follows: its cell is
  // the last one.
  const int left = (std::min<int>(state.cursor_column, text_columns) - 1) * cell_width;
  const int top = (state.cursor_row - 1) * cell_height;
  show_page(pixels_.data(), rows.first, rows.end, left, top, left + cell_width, top + cell_height);
}

void PagePresenter::restore_start_display() {
  shown_ = ShownFrame{};
  show_blank_page();
}
