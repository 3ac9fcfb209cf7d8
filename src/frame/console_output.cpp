/*
 * Sends bytes to standard output and turns a failed write or flush into a fatal device error
 * chosen by its errno. Transcript text goes out only when output is redirected; a report goes out
 * in either case, and onto the page as well when output is the console in graphics mode.
 */
#include "frame/console_output.h"

#include <cerrno>

#include "display/display_state.h"
#include "display/text_output.h"
#include "frame/devices.h"
#include "frame/error_code.h"
#include "frame/fatal_error.h"
#include "frame/run_state.h"
#include "frame/standard_output.h"

namespace {

// A failure while a report is already being made is not reported again: the bytes are lost
// and the run still ends in order.
void check(int errno_value) {
  if (errno_value != 0 && run_state().error_code == 0)
    raise_fatal_error(static_cast<ErrorCode>(device_error_for_errno(errno_value)));
}

}  // namespace

void write_standard_output(std::string_view bytes) {
  check(devices().output->write(bytes));
}

void flush_standard_output() {
  check(devices().output->flush());
}

void write_transcript(std::string_view bytes) {
  if (run_state().output_redirected) write_standard_output(bytes);
}

void write_report(std::string_view bytes) {
  write_standard_output(bytes);
  if (run_state().output_redirected || display_state().mode != graphics_mode) return;
  // The line feed alone moves the cursor and the carriage return is dropped, so CR LF advances one
  // row, not two.
  for (const char c : bytes) {
    if (c == '\n') {
      move_to_next_line();
    } else if (c != '\r') {
      write_glyph(static_cast<unsigned char>(c));
    }
  }
}

int device_error_for_errno(int errno_value) {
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
