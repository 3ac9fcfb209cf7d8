#include "desktop/process/standard_handles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

void hold_closed_standard_handles() {
  for (const int handle : std::array{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(handle, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this handle: the ones below it are open by now.
    const int held = open("/dev/null", handle == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held != handle && held >= 0) close(held);
  }
}
