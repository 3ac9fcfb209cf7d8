/*
 * Turns pending signal notes into key results and waits on the note descriptor and standard input
 * together.
 */
#include "desktop/input/input_wait.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "desktop/process/signal_notes.h"

std::optional<KeySource::Take> take_note_as_key(KeyEvent& event) {
  // A note of another kind is taken and dropped, and the loop looks at the next one.
  while (const auto note = take_signal_note()) {
    if (*note == SignalNote::terminate) return KeySource::Take::quit;
    if (*note == SignalNote::interrupt) {
      event = KeyEvent::break_key();
      return KeySource::Take::event;
    }
  }
  return std::nullopt;
}

InputReady await_input_or_note(bool wait) {
  std::array<pollfd, 2> watched{{{signal_note_fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
  for (;;) {
    const int ready = poll(watched.data(), watched.size(), wait ? -1 : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return InputReady::nothing;
    // Notes are tested first, so a break is reported even when input is ready too.
    if (ready > 0 && watched[0].revents != 0) return InputReady::note;
    return InputReady::input;
  }
}
