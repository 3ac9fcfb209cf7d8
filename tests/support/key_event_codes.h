#pragma once
// Key events from their codes as plain numbers, as the key tables' tests write them.
#include <cstdint>

#include "base/key_event.h"

inline KeyEvent ext(int code) {
  return KeyEvent::extended(static_cast<std::uint8_t>(code));
}
inline KeyEvent chr(int code) {
  return KeyEvent::character(static_cast<std::uint8_t>(code));
}
