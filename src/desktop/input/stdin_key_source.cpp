/*
 * Delivers standard input as one key event per byte, refilling a block buffer when it runs out.
 * Signal notes are looked at before each byte, so a break overtakes bytes already buffered.
 */
#include "desktop/input/stdin_key_source.h"

#include <unistd.h>

#include <cerrno>

#include "desktop/input/input_wait.h"

KeySource::Take StdinKeySource::take(bool wait, KeyEvent& event) {
  for (;;) {
    if (const auto from_note = take_note_as_key(event)) return *from_note;
    if (next_ < end_) {
      event = KeyEvent::character(buffer_[next_++]);
      return Take::event;
    }
    if (at_end_) return Take::end_of_input;
    const InputReady ready = await_input_or_note(wait);
    if (ready == InputReady::nothing) return Take::none;
    if (ready == InputReady::note) continue;
    const ssize_t n = read(STDIN_FILENO, buffer_.data(), buffer_.size());
    if (n > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(n);
    } else if (n == 0) {
      // The end is remembered, so later calls report it without reading again.
      at_end_ = true;
    } else if (errno != EINTR && errno != EAGAIN) {
      read_errno_ = errno;
      return Take::read_error;
    }
  }
}
