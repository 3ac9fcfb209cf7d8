#pragma once
// The fixture of in-process runs: every test starts a fresh run on its own devices.
#include <gtest/gtest.h>

#include <utility>

#include "base/run_end.h"
#include "base/run_state.h"
#include "frame/reset_run.h"
#include "test_devices.h"

// The run state is as start-up leaves it, with both handles redirected unless the test says
// otherwise.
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
