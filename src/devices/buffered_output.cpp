/*
 * Gathers bytes until 64 KiB are held or flush is called, then repeats the write call until it has
 * taken them all or fails.
 */
#include "devices/buffered_output.h"

#include <cerrno>

namespace {
constexpr std::size_t buffer_limit = 64 * 1024;
}

int BufferedOutput::write(std::string_view bytes) {
  buffer_.append(bytes);
  return buffer_.size() >= buffer_limit ? flush() : 0;
}

int BufferedOutput::flush() {
  std::size_t done = 0;
  int failure = 0;
  while (done < buffer_.size()) {
    const long n = write_call_(descriptor_, buffer_.data() + done, buffer_.size() - done);
    if (n == -EINTR) continue;
    if (n <= 0) {
      // A count of 0 would loop forever, so it becomes EIO.
      failure = n < 0 ? static_cast<int>(-n) : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();  // what could not be written is lost, as on a failing device
  return failure;
}
