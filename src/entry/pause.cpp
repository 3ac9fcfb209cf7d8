/*
 * Prompts, shows the entry cursor while one key is awaited, and ends the run on a break.
 */
#include "entry/pause.h"

#include "base/run_end.h"
#include "display/text_output.h"
#include "entry/entry_prompt.h"

void pause_for_key(std::string_view prompt) {
  write_entry_prompt(prompt);
  invert_entry_cursor(false);
  const KeyEvent event = wait_for_key();
  invert_entry_cursor(false);
  if (is_break(event)) report_break();
  end_line();
}
