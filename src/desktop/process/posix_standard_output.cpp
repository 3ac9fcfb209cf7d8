/*
 * Gathers bytes until 64 KiB wait or flush is called, so an error may concern bytes from earlier
 * writes.
 */
#include "desktop/process/posix_standard_output.h"

#include <unistd.h>

#include <cerrno>

namespace {
constexpr std::size_t buffer_limit = 64 * 1024;
}

int PosixStandardOutput::write(std::string_view bytes) {
  buffer_.append(bytes);
  return buffer_.size() >= buffer_limit ? flush() : 0;
}

int PosixStandardOutput::flush() {
  std::size_t done = 0;
  int failure = 0;
  while (done < buffer_.size()) {
    const ssize_t n = write_call_(descriptor_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A count of zero sets no errno; EIO keeps it from passing as success or looping forever.
      failure = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();  // what could not be written is lost, as on a failing device
  return failure;
}
