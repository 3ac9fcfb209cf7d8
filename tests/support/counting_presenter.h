#pragma once
// The off-screen display, counting the frames it is given and the times the start display is
// put back.
#include "devices/offscreen_presenter.h"

class CountingPresenter : public OffscreenPresenter {
 public:
  void present(const DisplayState&) override { ++presented_frames; }
  void restore_start_display() override { ++restored; }
  int presented_frames = 0;
  int restored = 0;
};
