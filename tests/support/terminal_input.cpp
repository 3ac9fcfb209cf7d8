/*
 * Empties a terminal's input by taking it out of line mode for the length of the reads.
 */
#include "terminal_input.h"

#include <termios.h>
#include <unistd.h>

#include <array>

std::string read_terminal_input_left(int descriptor) {
  termios found{};
  if (tcgetattr(descriptor, &found) != 0) return "(no terminal)";
  termios look = found;
  look.c_lflag &= static_cast<tcflag_t>(~ICANON);
  // With both at zero a read returns 0 at once when nothing is left, which ends the loop.
  look.c_cc[VMIN] = 0;
  look.c_cc[VTIME] = 0;
  // TCSANOW keeps the unread input, which TCSAFLUSH would throw away.
  tcsetattr(descriptor, TCSANOW, &look);
  std::string left;
  std::array<char, 256> buffer{};
  for (ssize_t n; (n = read(descriptor, buffer.data(), buffer.size())) > 0;)
    left.append(buffer.data(), static_cast<std::size_t>(n));
  tcsetattr(descriptor, TCSANOW, &found);
  return left;
}
