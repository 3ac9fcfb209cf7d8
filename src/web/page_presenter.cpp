#include "web/page_presenter.h"

#include <emscripten/emscripten.h>

#include "display/page_image.h"

namespace {

// With the pixel rows of the text cursor's row, which the page keeps in view.
EM_JS(void, show_page, (const std::uint32_t* pixels, int count, int row_top, int row_bottom), {
  vezPage.showPage(HEAPU8.subarray(pixels, pixels + count * 4), row_top, row_bottom);
});

EM_JS(void, show_blank_page, (), { vezPage.showBlankPage(); });

}  // namespace

void PagePresenter::present(const DisplayState& state) {
  pack_page_rows(state.pages[state.visual_page & 1], state.palette, rgba_bytes, {0, screen_height},
                 pixels_.data(), screen_width * 4);
  const int row_top = (state.cursor_row - 1) * cell_height;
  show_page(pixels_.data(), static_cast<int>(pixels_.size()), row_top, row_top + cell_height);
}

void PagePresenter::restore_start_display() {
  show_blank_page();
}
