#include "frame/orderly_end.h"

#include "base/devices.h"
#include "base/key_source.h"
#include "base/message_catalogue.h"
#include "base/presenter.h"
#include "base/run_state.h"
#include "base/system_services.h"
#include "display/console_output.h"
#include "display/display_restore.h"
#include "display/function_key_line.h"
#include "display/present_display.h"
#include "entry/key_read.h"
#include "entry/line_entry.h"
#include "frame/report_channel.h"
#include "frame/run_teardown.h"

namespace {

// Long enough for the hand that typed what ended the run to leave the keyboard (a key held a
// moment too long, a key typed right after), short enough not to keep anyone waiting.
constexpr std::chrono::milliseconds closing_wait_delay{250};

// "Hit any key to return to system": keys typed before it, or in the short delay after it is
// shown, do not count.
void closing_wait() {
  write_report(line_end);
  write_report(message_text(message::hit_any_key));
  flush_standard_output();
  present_display();
  tell_written_text();
  devices().system->let_time_pass(closing_wait_delay);
  discard_waiting_keys();
  KeyEvent key{};
  devices().keyboard->take_any_key(key);
  write_report(line_end);
  flush_standard_output();
}

}  // namespace

void end_run_in_order() {
  RunState& state = run_state();
  leave_line_entry_in_progress();
  const bool reported = state.error_code != 0 && state.error_code < error::start_up_failures;
  if (reported && !state.input_redirected && !state.output_redirected) closing_wait();
  flush_standard_output();
  if (state.display_used) {
    restore_start_text_screen();
    devices().presenter->restore_start_display();
    // On the text screen again: blanks its bottom row, not the last graphics page.
    switch_function_key_line_off();
  }
  finish_run(0);
}
