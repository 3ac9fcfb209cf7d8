/*
 * Hands out standard input as key events, one byte each, mixed with signal notes. Each pass of
 * take looks for a note first, then for a byte in the buffer, then at the end mark, and only then
 * polls and reads. A signal therefore overtakes bytes still waiting, and the buffer is emptied
 * before the end is reported.
 */
#include "platform/stdin_key_source.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "frame/console_output.h"
#include "frame/error_code.h"
#include "frame/fatal_error.h"
#include "platform/signal_notes.h"

KeySource::Take StdinKeySource::take(bool wait, KeyEvent& event) {
  for (;;) {
    if (const auto note = take_signal_note()) {
      if (*note == SignalNote::terminate) return Take::quit;
      if (*note == SignalNote::interrupt) {
        event = KeyEvent::break_key();
        return Take::event;
      }
      // Any other note is used up without an event.
      continue;
    }
    if (next_ < end_) {
      event = KeyEvent::character(buffer_[next_++]);
      return Take::event;
    }
    if (at_end_) return Take::end_of_input;
    const Ready ready = await_input(wait);
    if (ready == Ready::nothing) return Take::none;
    // The note is still in the pipe; the next pass takes it.
    if (ready == Ready::note) continue;
    const ssize_t n = read(STDIN_FILENO, buffer_.data(), buffer_.size());
    if (n > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(n);
    } else if (n == 0) {
      // The next pass reports the end, and so does each later call, without reading again.
      at_end_ = true;
    } else if (errno != EINTR && errno != EAGAIN) {
      raise_fatal_error(static_cast<ErrorCode>(device_error_for_errno(errno)));
    }
  }
}

StdinKeySource::Ready StdinKeySource::await_input(bool wait) {
  std::array<pollfd, 2> watched{{{signal_note_fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
  for (;;) {
    const int ready = poll(watched.data(), watched.size(), wait ? -1 : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Ready::nothing;
    // Tested before input, so a note wins when both are ready.
    if (ready > 0 && watched[0].revents != 0) return Ready::note;
    return Ready::input;  // readable, at its end, or failing: the read tells which
  }
}
