#pragma once
// The keyboard's type-ahead queue: key events in the order they were pressed, at most 15 of
// them, as a PC keyboard keeps them. A key pressed while the queue is full is dropped, and the
// keyboard beeps; the keys already waiting stay. So no typing of any size or speed, a paste of
// a whole file included, takes more room than that.
#include <array>
#include <cstddef>
#include <optional>

#include "base/key_event.h"

class TypeAhead {
 public:
  static constexpr std::size_t capacity = 15;

  // False when the queue is full: the event is dropped.
  bool push(KeyEvent event);
  std::optional<KeyEvent> pop();
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  void clear();

 private:
  std::array<KeyEvent, capacity> events_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};
