#include "desktop/process/signal_notes.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

struct NotePipe {
  int read_end = -1;
  int write_end = -1;
  NotePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      read_end = ends[0];
      write_end = ends[1];
    }
  }
};

// Notes written and not yet taken: a take that finds none needs no read, and redirected input
// takes at every key. Counted before the write, so a take never misses a note in the pipe.
std::atomic<int> notes_pending{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler counts the notes");

NotePipe& note_pipe() {
  static NotePipe pipe;
  return pipe;
}

}  // namespace

int signal_note_fd() {
  return note_pipe().read_end;
}

void post_signal_note(SignalNote note) {
  const int saved_errno = errno;
  const char byte = static_cast<char>(note);
  notes_pending.fetch_add(1);
  if (write(note_pipe().write_end, &byte, 1) != 1) notes_pending.fetch_sub(1);
  errno = saved_errno;
}

std::optional<SignalNote> take_signal_note() {
  if (notes_pending.load() == 0) return std::nullopt;
  char byte = 0;
  ssize_t n;
  do {
    n = read(note_pipe().read_end, &byte, 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1) return std::nullopt;
  notes_pending.fetch_sub(1);
  return static_cast<SignalNote>(byte);
}
