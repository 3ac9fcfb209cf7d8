#pragma once
// The visual page on the web page: drawn 1:1 through the palette into the hidden page canvas,
// then scaled onto the screen canvas by the page's script.
#include <cstdint>
#include <vector>

#include "base/presenter.h"
#include "display/rows_to_show.h"

class PagePresenter : public Presenter {
 public:
  // Gives the page's script the page's size; from then on the script sizes the screen canvas
  // by the display's 4:3 geometry (vez_size_screen).
  PagePresenter();
  bool can_show_graphics() override { return true; }
  // Only the rows drawn since the last present, when the canvas holds the rest of the page
  // through the same palette.
  void present(const DisplayState& state) override;
  // The start text screen, blank, once the run is over.
  void restore_start_display() override;
  bool shows_page() override { return true; }

 private:
  std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(page_size);  // RGBA bytes
  ShownFrame shown_;
};
