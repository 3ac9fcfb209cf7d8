/*
 * Turns refused calls and integers outside 0 to 255 into fatal errors.
 */
#include "display/display_record.h"

#include "base/error_code.h"
#include "base/run_end.h"

void refuse_display_call() {
  raise_fatal_error(error::illegal_function_call);
}

void require_byte(int value) {
  if (value < 0 || value > 255) refuse_display_call();
}
