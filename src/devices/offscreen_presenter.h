#pragma once
// Pages in memory only; mode 9 can always be had. Serves headless runs and the tools that draw
// the program's pages (tests extend it to count what it is given).
#include "base/presenter.h"

class OffscreenPresenter : public Presenter {
 public:
  bool can_show_graphics() override { return true; }
  void present(const DisplayState&) override {}
  void restore_start_display() override {}
  bool shows_page() override { return false; }
};
