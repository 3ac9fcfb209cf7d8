#pragma once
// Devices for in-process runs: an off-screen display, a scripted keyboard, captured standard
// output and standard error, a silent bell and a system whose handles are consoles or redirected
// as the user chooses (both redirected unless told otherwise: such a run makes no closing wait).
#include "base/devices.h"
#include "captured_output.h"
#include "counting_presenter.h"
#include "fake_system.h"
#include "scripted_keys.h"
#include "silent_bell.h"

struct TestDevices {
  CountingPresenter presenter;
  ScriptedKeys keyboard;
  CapturedOutput output;
  SilentBell bell;
  FakeSystem system;
  CapturedOutput error_output;
  Devices devices() { return {&presenter, &keyboard, &output, &bell, &system, &error_output}; }
};
