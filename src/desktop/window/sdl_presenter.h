#pragma once
// The display's presenter on a window: mode 9 can be had when a window opens.
#include "base/presenter.h"
#include "desktop/window/sdl_window.h"

class SdlPresenter : public Presenter {
 public:
  explicit SdlPresenter(SdlWindow& window) : window_(window) {}
  // Opens the window on the first call; without one, says so on standard error once.
  bool can_show_graphics() override;
  void present(const DisplayState& state) override { window_.show(state); }
  void restore_start_display() override { window_.close(); }
  bool shows_page() override { return true; }

 private:
  SdlWindow& window_;
  bool told_no_display_ = false;
};
