/*
 * Ends a run in a fixed order: the edited line is completed, a reported error waits for a key,
 * output is flushed, the display is restored, and finish_run gives back the handlers and throws
 * RunEnded.
 */
#include "frame/end_run.h"

#include "display/display_restore.h"
#include "display/presenter.h"
#include "entry/key_read.h"
#include "entry/key_source.h"
#include "entry/line_entry.h"
#include "frame/console_output.h"
#include "frame/devices.h"
#include "frame/message_catalogue.h"
#include "frame/run_state.h"
#include "frame/run_teardown.h"
#include "frame/system_services.h"

namespace {

// "Hit any key to return to system": keys typed before it do not count.
void closing_wait() {
  write_report(line_end);
  write_report(message_text(message::hit_any_key));
  flush_standard_output();
  present_display();
  // Discarded only once the prompt is on display, so that an earlier key cannot dismiss it unread.
  discard_waiting_keys();
  KeyEvent key{};
  devices().keyboard->take(true, key);
  write_report(line_end);
  flush_standard_output();
}

}  // namespace

void finish_run(int exit_status) {
  RunState& state = run_state();
  if (state.break_checking_saved) {
    devices().system->restore_break();
    state.break_checking_saved = false;
  }
  if (state.fault_entries_taken) {
    devices().system->restore_fault_entries();
    state.fault_entries_taken = false;
  }
  throw RunEnded{exit_status, state.error_code};
}

void end_run() {
  RunState& state = run_state();
  leave_line_entry_in_progress();
  const bool reported = state.error_code != 0 && state.error_code < error::requires_dos_2_10;
  // Waits only if both handles are the console; a redirected run ends without a key.
  if (reported && !state.input_redirected && !state.output_redirected) closing_wait();
  flush_standard_output();
  if (state.display_used) {
    restore_start_text_screen();
    devices().presenter->restore_start_display();
    // On the text screen again: blanks its bottom row, not the last graphics page.
    switch_function_key_line_off();
  }
  // The status is 0 even after a reported error; RunEnded carries the error code separately.
  finish_run(0);
}
