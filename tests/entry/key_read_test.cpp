/*
 * Checks how read_key, key_waiting and discard_waiting_keys share one slot in front of the
 * keyboard's queue. A look moves the next event into the slot, and a later read takes it from
 * there before it asks the queue again. TakeScript feeds chosen answers, including a closed
 * window, where the ordinary scripted keyboard is not enough; reset_run begins a new run with the
 * slot empty.
 */
#include "entry/key_read.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "base/error_code.h"
#include "base/key_codes.h"
#include "display/screen_mode.h"
#include "run_test.h"

namespace {

// A queue whose answers are given one by one, so that a test can place "nothing waits" and
// the window's closing where it wants them.
class TakeScript : public KeySource {
 public:
  struct Answer {
    Take take;
    KeyEvent event{};
  };
  Take take(bool wait, KeyEvent& event) override {
    waits.push_back(wait);
    // A script that has run out answers as the end of input, so a waiting read ends the run
    // instead of asking for ever.
    if (answers.empty()) return Take::end_of_input;
    const Answer answer = answers.front();
    answers.pop_front();
    event = answer.event;
    return answer.take;
  }
  void discard_waiting() override { ++discards; }
  std::deque<Answer> answers;
  std::deque<bool> waits;
  int discards = 0;
};

class KeyReadTest : public RunTest {
 protected:
  // Starts a new run on the same test devices with only the keyboard exchanged, so output and
  // presenter can still be checked.
  void use(KeySource& keyboard) {
    Devices run = test.devices();
    run.keyboard = &keyboard;
    reset_run(run);
  }
};

constexpr KeyEvent key_a = KeyEvent::character('a');
constexpr KeyEvent key_b = KeyEvent::character('b');

TEST_F(KeyReadTest, ReadsEventsInOrderOfEveryKind) {
  test.keyboard.press(key_a);
  test.keyboard.press(key::home);
  test.keyboard.press(KeyEvent::break_key());
  EXPECT_EQ(read_key(true), key_a);
  EXPECT_EQ(read_key(false), key::home);
  EXPECT_EQ(read_key(true), KeyEvent::break_key());
}

TEST_F(KeyReadTest, LookedAtEventIsReturnedFirstWaitingOrNot) {
  for (const bool wait : {true, false}) {
    SCOPED_TRACE(wait);
    reset_run(test.devices());
    test.keyboard.press(key_a);
    test.keyboard.press(key_b);
    ASSERT_TRUE(key_waiting());
    // A second look keeps the slot and takes nothing more from the queue.
    ASSERT_TRUE(key_waiting());
    // One of the two events now sits in the slot; a size of 0 would mean that the second look had
    // taken b as well.
    EXPECT_EQ(test.keyboard.queue.size(), 1u);
    EXPECT_EQ(read_key(wait), key_a);
    EXPECT_EQ(read_key(wait), key_b);
  }
}

TEST_F(KeyReadTest, WaitingReadPresentsTheDisplayFirstButSlotDoesNot) {
  set_screen_mode(9);
  test.keyboard.press(key_a);
  test.keyboard.press(key_b);
  ASSERT_TRUE(key_waiting());
  const int before = test.presenter.presented_frames;
  read_key(true);  // from the slot: no wait, nothing to present
  EXPECT_EQ(test.presenter.presented_frames, before);
  // The slot is empty now, so this read goes to the queue and presents one frame first, although b
  // is already there.
  read_key(true);
  EXPECT_EQ(test.presenter.presented_frames, before + 1);
}

TEST_F(KeyReadTest, NothingWaitingGivesNoneWithoutBlocking) {
  TakeScript keyboard;
  keyboard.answers = {
      {KeySource::Take::none}, {KeySource::Take::none}, {KeySource::Take::event, key_a}};
  use(keyboard);
  EXPECT_EQ(read_key(false), std::nullopt);
  EXPECT_FALSE(key_waiting());
  EXPECT_EQ(read_key(true), key_a);
  // The look asked without waiting, just like the read before it; only the last read allowed the
  // keyboard to block.
  EXPECT_EQ(keyboard.waits, (std::deque<bool>{false, false, true}));
}

TEST_F(KeyReadTest, EndOfInputIsAnErrorOnlyWhenWaitedFor) {
  EXPECT_FALSE(key_waiting());
  EXPECT_EQ(read_key(false), std::nullopt);
  const RunEnded ended = expect_run_end([] { read_key(true); });
  EXPECT_EQ(ended.exit_status, 0);
  EXPECT_EQ(ended.error_code, error::input_past_end_of_file);
  EXPECT_NE(test.output.bytes_written.find("Input past end of file"), std::string::npos);
}

TEST_F(KeyReadTest, ClosedWindowEndsTheRunWithoutReport) {
  for (const bool wait : {true, false}) {
    SCOPED_TRACE(wait);
    TakeScript keyboard;
    keyboard.answers = {{KeySource::Take::quit}};
    use(keyboard);
    const RunEnded ended = expect_run_end([wait] { read_key(wait); });
    EXPECT_EQ(ended.exit_status, 0);
    EXPECT_EQ(ended.error_code, 0);
    EXPECT_EQ(test.output.bytes_written, "");
  }
}

TEST_F(KeyReadTest, ClosedWindowSeenByALookEndsTheRun) {
  TakeScript keyboard;
  keyboard.answers = {{KeySource::Take::quit}};
  use(keyboard);
  EXPECT_EQ(expect_run_end([] { key_waiting(); }).error_code, 0);
}

TEST_F(KeyReadTest, DiscardEmptiesSlotAndQueue) {
  test.keyboard.press(key_a);
  test.keyboard.press(key_b);
  ASSERT_TRUE(key_waiting());
  discard_waiting_keys();
  EXPECT_TRUE(test.keyboard.queue.empty());
  EXPECT_FALSE(key_waiting());
}

TEST_F(KeyReadTest, ANewRunEmptiesTheSlot) {
  test.keyboard.press(key_a);
  test.keyboard.press(key_b);
  ASSERT_TRUE(key_waiting());
  // a is lost with the slot, while b is still in the keyboard's own queue and is the first event
  // the new run reads.
  reset_run(test.devices());
  EXPECT_EQ(read_key(false), key_b);
}

}  // namespace
