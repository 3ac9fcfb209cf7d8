#pragma once
// A display that cannot provide mode 9: lets tests reach the refusal.
#include "devices/offscreen_presenter.h"

class RefusingPresenter : public OffscreenPresenter {
 public:
  bool can_show_graphics() override { return false; }
};
