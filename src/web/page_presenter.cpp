#include "web/page_presenter.h"

#include <emscripten/emscripten.h>

#include <array>

#include "display/page_image.h"

namespace {

// With the pixel rows of the text cursor's row, which the page keeps in view.
EM_JS(void, show_page, (const std::uint32_t* pixels, int count, int row_top, int row_bottom), {
  vezPage.showPage(HEAPU8.subarray(pixels, pixels + count * 4), row_top, row_bottom);
});

EM_JS(void, show_blank_page, (), { vezPage.showBlankPage(); });

}  // namespace

void PagePresenter::present(const DisplayState& state) {
  std::array<std::uint32_t, 16> shown{};
  for (std::size_t attribute = 0; attribute < shown.size(); ++attribute) {
    const Rgb rgb = colour_value_rgb(state.palette[attribute]);
    // Red, green, blue, alpha in memory order, as the canvas takes them (little-endian).
    shown[attribute] =
        0xFF000000u | (std::uint32_t{rgb.blue} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.red;
  }
  const Page& page = state.pages[state.visual_page & 1];
  for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = shown[page[i] & 15];
  const int row_top = (state.cursor_row - 1) * cell_height;
  show_page(pixels_.data(), static_cast<int>(pixels_.size()), row_top, row_top + cell_height);
}

void PagePresenter::restore_start_display() {
  show_blank_page();
}
