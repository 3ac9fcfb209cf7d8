/*
 * Fills, drains and clears a queue of key events to pin its room of 15, its first-in, first-out
 * order and its refusal of keys while full. Keys enter through push, whose result tells whether
 * the key was kept, and leave through pop, which gives no value once the queue is empty. The first
 * two tests record the kept keys and compare them with those read back.
 */
#include "keys/type_ahead.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<KeyEvent> drain(TypeAhead& queue) {
  std::vector<KeyEvent> events;
  while (const std::optional<KeyEvent> event = queue.pop()) events.push_back(*event);
  return events;
}

KeyEvent nth(int n) {
  return KeyEvent::character(static_cast<std::uint8_t>('A' + n));
}

TEST(TypeAhead, KeepsTheFirst15KeysInOrderAndDropsTheKeysPressedWhileFull) {
  TypeAhead queue;
  std::vector<KeyEvent> kept;
  for (int i = 0; i < 40; ++i) {
    const bool taken = queue.push(nth(i));
    EXPECT_EQ(taken, i < 15) << "key " << i;
    if (taken) kept.push_back(nth(i));
  }
  EXPECT_EQ(queue.size(), 15u);
  EXPECT_EQ(drain(queue), kept);
  EXPECT_TRUE(queue.empty());
}

TEST(TypeAhead, TakesKeysAgainAsTheyAreReadAndKeepsTheirOrderAroundTheRing) {
  // Reading and pressing by turns carries the queue round its slots many times.
  TypeAhead queue;
  std::vector<KeyEvent> pressed;
  std::vector<KeyEvent> read;
  int next = 0;
  // A round offers four keys and reads three, so the queue gains one a round; from the round that
  // starts with 12 waiting, the fourth key is refused.
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < 4; ++i) {
      if (queue.push(nth(next % 26))) pressed.push_back(nth(next % 26));
      ++next;
    }
    for (int i = 0; i < 3; ++i)
      if (const std::optional<KeyEvent> event = queue.pop()) read.push_back(*event);
  }
  for (const KeyEvent event : drain(queue)) read.push_back(event);
  EXPECT_EQ(read, pressed);
  EXPECT_LT(pressed.size(), 200u) << "some keys found the queue full";
}

TEST(TypeAhead, ClearDropsEveryWaitingKeyAndFreesAllRoom) {
  TypeAhead queue;
  for (int i = 0; i < 20; ++i) queue.push(nth(i));
  queue.clear();
  EXPECT_FALSE(queue.pop().has_value());
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(queue.push(nth(i))) << "key " << i;
  EXPECT_FALSE(queue.push(nth(15)));
}

}  // namespace
