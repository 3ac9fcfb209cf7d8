/*
 * One write(2) call with errno folded into the result; nothing is retried here.
 */
#include "desktop/process/posix_write.h"

#include <unistd.h>

#include <cerrno>

long posix_write(int descriptor, const char* bytes, std::size_t count) {
  const ssize_t n = write(descriptor, bytes, count);
  return n < 0 ? -errno : n;
}
