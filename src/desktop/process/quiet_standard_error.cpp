/*
 * Redirects descriptor 2 itself, which also silences writes that bypass stdio, then restores it
 * from a duplicate.
 */
#include "desktop/process/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  // Text buffered meanwhile must leave before the saved descriptor returns, or it would show
  // there.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}
