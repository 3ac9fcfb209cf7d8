/*
 * Supplies the byte stream with standard input, leaving notes and waiting to the shared helpers.
 */
#include "desktop/input/standard_input.h"

#include <unistd.h>

#include <cerrno>

#include "desktop/input/input_wait.h"

std::optional<KeySource::Take> StandardInput::take_note(KeyEvent& event) {
  return take_note_as_key(event);
}

ByteStream::Ready StandardInput::await(bool wait) {
  return await_input_or_note(wait);
}

long StandardInput::read(unsigned char* bytes, std::size_t size) {
  const ssize_t n = ::read(STDIN_FILENO, bytes, size);
  // A failure comes back as the negated errno, which keeps it apart from a count and from 0 at the
  // end.
  return n < 0 ? -errno : n;
}
