/*
 * Sorts the errno of a failed read or write into four numbered errors; a value without its own
 * case becomes Device I/O error.
 */
#include "base/device_error.h"

#include <cerrno>

ErrorCode device_error_for_errno(int errno_value) {
  switch (errno_value) {
    case EPIPE:
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return error::device_fault;
    case EACCES:
    case EPERM:
      return error::permission_denied;
    case ENXIO:
    case ENODEV:
      return error::device_unavailable;
    default:
      return error::device_io_error;
  }
}
