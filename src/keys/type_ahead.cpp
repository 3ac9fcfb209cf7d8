/*
 * A ring buffer in a fixed array, where first_ marks the oldest event and count_ tells full from
 * empty.
 */
#include "keys/type_ahead.h"

bool TypeAhead::push(KeyEvent event) {
  if (count_ == capacity) return false;
  // With first_ at 13 and four events waiting, the slot is 17 % 15 = 2.
  events_[(first_ + count_) % capacity] = event;
  ++count_;
  return true;
}

std::optional<KeyEvent> TypeAhead::pop() {
  if (count_ == 0) return std::nullopt;
  const KeyEvent event = events_[first_];
  first_ = (first_ + 1) % capacity;
  --count_;
  return event;
}

void TypeAhead::clear() {
  first_ = 0;
  count_ = 0;
}
