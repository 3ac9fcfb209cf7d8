#pragma once
// Devices for in-process runs: an off-screen display, a scripted keyboard, captured standard
// output and standard error, and a system whose handles are consoles or redirected as a test
// chooses.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/bell.h"
#include "base/devices.h"
#include "base/key_source.h"
#include "base/presenter.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "base/standard_output.h"
#include "base/system_services.h"
#include "fake_system.h"
#include "frame/reset_run.h"

class CapturedOutput : public StandardOutput {
 public:
  int write(std::string_view bytes) override {
    if (fail_with != 0) return fail_with;
    bytes_written.append(bytes);
    return 0;
  }
  int flush() override { return fail_with; }
  std::string bytes_written;
  int fail_with = 0;  // an errno that every write and flush fails with
};

struct TestDevices {
  OffscreenPresenter presenter;
  ScriptedKeys keyboard;
  CapturedOutput output;
  SilentBell bell;
  FakeSystem system;
  CapturedOutput error_output;
  Devices devices() { return {&presenter, &keyboard, &output, &bell, &system, &error_output}; }
};

// Every test starts a fresh run on its own devices; the run state is as start-up leaves it
// with both handles redirected unless the test says otherwise.
class RunTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_run(test.devices()); }
  TestDevices test;
};

// Runs the operation, which must end the run; returns how it ended.
template <class Operation>
RunEnded expect_run_end(Operation&& operation) {
  try {
    std::forward<Operation>(operation)();
  } catch (const RunEnded& ended) {
    return ended;
  }
  ADD_FAILURE() << "the run did not end";
  return {-1, 0};
}
