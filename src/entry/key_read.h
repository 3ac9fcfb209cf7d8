#pragma once
// The key read: key events from the type-ahead queue, with one look-ahead slot.
#include <optional>

#include "base/key_event.h"

// With wait set, blocks until a key event is available (the display is presented and standard
// output flushed first); without it, returns at once. The end of redirected input raises error
// 62, a failed read the device error of its errno; a closed window ends the run in order.
std::optional<KeyEvent> read_key(bool wait);
// Looks without waiting and holds what it found in the look-ahead slot.
bool key_waiting();
// Empties the look-ahead slot and the type-ahead queue.
void discard_waiting_keys();
