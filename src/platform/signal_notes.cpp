/*
 * Passes signal notes through a pipe, one byte each, so that a reader can poll for them together
 * with other input.
 */
#include "platform/signal_notes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

struct NotePipe {
  // Both ends stay -1 when no pipe can be made; reads then fail and no note is ever found.
  int read_end = -1;
  int write_end = -1;
  NotePipe() {
    int ends[2];
    // Non-blocking, so an empty pipe gives nullopt at once and a full one cannot hold up the
    // poster.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      read_end = ends[0];
      write_end = ends[1];
    }
  }
};

NotePipe& note_pipe() {
  static NotePipe pipe;
  return pipe;
}

}  // namespace

int signal_note_fd() {
  return note_pipe().read_end;
}

void post_signal_note(SignalNote note) {
  // The write may change errno, which interrupted code may be about to test.
  const int saved_errno = errno;
  const char byte = static_cast<char>(note);
  [[maybe_unused]] const ssize_t written = write(note_pipe().write_end, &byte, 1);
  errno = saved_errno;
}

std::optional<SignalNote> take_signal_note() {
  char byte = 0;
  ssize_t n;
  do {
    n = read(note_pipe().read_end, &byte, 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1) return std::nullopt;
  return static_cast<SignalNote>(byte);
}
