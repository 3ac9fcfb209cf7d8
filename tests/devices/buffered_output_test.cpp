// Standard output over write calls that take less than they are given: whatever a call takes,
// the bytes come out whole and in order; a failing call ends the flush with its errno.
#include "devices/buffered_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "base/bell.h"
#include "base/key_source.h"
#include "calculator/calculator.h"
#include "captured_output.h"
#include "devices/offscreen_presenter.h"
#include "fake_system.h"
#include "frame/start_up.h"
#include "scripted_keys.h"
#include "silent_bell.h"

namespace {

// What the fake write calls took, and how they behave: each takes at most `take` bytes (or,
// with `half`, half of what it is given, as a pipe with little room), every other call is first
// interrupted, and from `fail_after` bytes on a call fails with `failure`
// (or takes nothing, with failure 0).
struct FakeDescriptor {
  std::string taken;
  std::size_t take = 1;
  bool half = false;
  bool interrupt = false;
  std::size_t fail_after = std::string::npos;
  int failure = 0;
  int calls = 0;
  int other_descriptors = 0;
};
FakeDescriptor fake;

long fake_write(int fd, const char* bytes, std::size_t count) {
  if (fd != 1) ++fake.other_descriptors;
  if (fake.interrupt && fake.calls++ % 2 == 0) return -EINTR;
  if (fake.taken.size() >= fake.fail_after) return -fake.failure;
  const std::size_t wanted = fake.half ? (count + 1) / 2 : fake.take;
  const std::size_t n = std::min({count, wanted, fake.fail_after - fake.taken.size()});
  fake.taken.append(bytes, n);
  return static_cast<long>(n);
}

// A scripted headless run of many entries, its transcript well past the output's buffer.
void run_many_entries_through(StandardOutput& output) {
  std::string keys;
  for (int entry = 0; entry < 150; ++entry) keys += std::to_string(15000 + entry) + "\r ";
  keys += "h\r q\r ";
  OffscreenPresenter presenter;
  ScriptedKeys keyboard(keys);
  SilentBell bell;
  FakeSystem system;  // both handles redirected
  EXPECT_EQ(run_program({&presenter, &keyboard, &output, &bell, &system, &output}, run_calculator),
            0);
}

TEST(BufferedOutputTest, AWholeRunsTranscriptComesOutWholeThroughPartialWrites) {
  CapturedOutput reference;
  run_many_entries_through(reference);
  ASSERT_GT(reference.bytes_written.size(), 64u * 1024);
  const struct {
    const char* name;
    std::size_t take;
    bool half, interrupt;
  } cases[] = {
      {"one byte a call", 1, false, false},
      {"one byte a call, every other call interrupted", 1, false, true},
      {"4093 bytes a call", 4093, false, false},
      {"half of what it is given a call", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake = FakeDescriptor{};
    fake.take = c.take;
    fake.half = c.half;
    fake.interrupt = c.interrupt;
    {
      BufferedOutput output(fake_write);
      run_many_entries_through(output);
    }
    EXPECT_TRUE(fake.taken == reference.bytes_written)
        << fake.taken.size() << " bytes taken of " << reference.bytes_written.size();
    EXPECT_EQ(fake.other_descriptors, 0);
  }
}

TEST(BufferedOutputTest, AFailingWriteEndsTheFlushWithItsErrno) {
  const struct {
    const char* name;
    int failure;
    int expected;
  } cases[] = {
      {"a full device", ENOSPC, ENOSPC},
      {"a closed pipe", EPIPE, EPIPE},
      {"a call that takes nothing", 0, EIO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake = FakeDescriptor{};
    fake.fail_after = 5;
    fake.failure = c.failure;
    BufferedOutput output(fake_write);
    EXPECT_EQ(output.write("0123456789"), 0);
    EXPECT_EQ(output.flush(), c.expected);
    EXPECT_EQ(fake.taken, "01234");
    // What could not be written is dropped; the next bytes are written afresh.
    fake.fail_after = std::string::npos;
    EXPECT_EQ(output.write("ab"), 0);
    EXPECT_EQ(output.flush(), 0);
    EXPECT_EQ(fake.taken, "01234ab");
  }
}

}  // namespace
