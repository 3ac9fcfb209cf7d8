#include "display/console_output.h"

#include "base/accessible_text.h"
#include "base/device_error.h"
#include "base/devices.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "base/standard_output.h"

namespace {

// A failure while a report is already being made is not reported again: the bytes are lost
// and the run still ends in order.
void check(int errno_value) {
  if (errno_value != 0 && run_state().error_code == 0)
    raise_fatal_error(device_error_for_errno(errno_value));
}

}  // namespace

void write_standard_output(std::string_view bytes) {
  check(devices().output->write(bytes));
}

void flush_standard_output() {
  check(devices().output->flush());
}

void write_transcript(std::string_view bytes) {
  devices().accessible_text->write(bytes);
  if (run_state().transcript_on) write_standard_output(bytes);
}

void tell_written_text() {
  devices().accessible_text->tell();
}
