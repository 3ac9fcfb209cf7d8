#include "platform/terminal_keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/signal_notes.h"

namespace {

// Raw input for as long as it lives: no line buffering, no echo. Ctrl+C still raises SIGINT,
// which arrives as the break key.
class RawMode {
 public:
  RawMode() : active_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (!active_) return;
    termios raw = saved_;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  ~RawMode() {
    if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

 private:
  termios saved_{};
  bool active_;
};

}  // namespace

KeySource::Take TerminalKeys::take(bool wait, KeyEvent& event) {
  const RawMode raw;
  for (;;) {
    if (const auto note = take_signal_note()) {
      if (*note == SignalNote::terminate) return KeySource::Take::quit;
      if (*note == SignalNote::interrupt) {
        event = KeyEvent::break_key();
        return KeySource::Take::event;
      }
      continue;
    }
    std::array<pollfd, 2> watched{{{signal_note_fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
    const int ready = poll(watched.data(), watched.size(), wait ? -1 : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return KeySource::Take::none;
    if (ready > 0 && watched[0].revents != 0) continue;
    // One key may send several bytes (an escape sequence): they are read, and stand, as one.
    std::array<unsigned char, 32> bytes{};
    const ssize_t n = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return KeySource::Take::end_of_input;
    event = KeyEvent::character(bytes[0]);
    return KeySource::Take::event;
  }
}

void TerminalKeys::discard_waiting() {
  tcflush(STDIN_FILENO, TCIFLUSH);
}
