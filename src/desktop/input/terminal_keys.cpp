/*
 * Reads single keys from the terminal, waiting for input or a signal note.
 */
#include "desktop/input/terminal_keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "desktop/input/input_wait.h"
#include "desktop/process/terminal_raw_mode.h"

KeySource::Take TerminalKeys::take(bool wait, KeyEvent& event) {
  // Declared before the loop so that raw mode covers both the wait and the read, and ends on every
  // return.
  const TerminalRawMode raw;
  for (;;) {
    if (const auto from_note = take_note_as_key(event)) return *from_note;
    const InputReady ready = await_input_or_note(wait);
    if (ready == InputReady::nothing) return KeySource::Take::none;
    if (ready == InputReady::note) continue;
    const KeySource::Take taken = read_waiting_key(event);
    if (taken != KeySource::Take::none) return taken;
  }
}

KeySource::Take TerminalKeys::read_waiting_key(KeyEvent& event) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // The zero timeout makes this a look only, so the read below is not entered when no byte waits.
  if (poll(&input, 1, 0) <= 0) return KeySource::Take::none;
  // One key may send several bytes (an escape sequence): they are read, and stand, as one.
  std::array<unsigned char, 32> bytes{};
  const ssize_t n = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (n < 0 && errno == EINTR) return KeySource::Take::none;
  if (n <= 0) return KeySource::Take::end_of_input;
  // Only the first byte becomes the event; an arrow key that sends 27, 91, 65 arrives as character
  // 27.
  event = KeyEvent::character(bytes[0]);
  return KeySource::Take::event;
}

void TerminalKeys::discard_waiting() {
  tcflush(STDIN_FILENO, TCIFLUSH);
}
