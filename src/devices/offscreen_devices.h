#pragma once
// The devices of a run that a tool only looks at (the icon drawn from the main screen): pages
// in memory only, outputs that keep nothing, the transcript's bell, both handles redirected so
// that the run makes no closing wait. The keyboard is the tool's.
#include "base/devices.h"
#include "base/key_source.h"
#include "devices/null_devices.h"
#include "devices/offscreen_presenter.h"

struct OffscreenDevices {
  OffscreenPresenter presenter;
  DiscardingOutput output;
  DiscardingOutput error_output;
  TranscriptBell bell;
  SignalFreeSystem system{false};
  Devices devices(KeySource& keyboard) {
    return {&presenter, &keyboard, &output, &bell, &system, &error_output};
  }
};
