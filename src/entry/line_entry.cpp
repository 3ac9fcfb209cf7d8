/*
 * Repeats prompt, edit and split until the line yields a single item, writing the redo message
 * after each refusal.
 */
#include "entry/line_entry.h"

#include <optional>

#include "base/message_catalogue.h"
#include "base/run_state.h"
#include "display/text_output.h"
#include "entry/entry_item.h"
#include "entry/entry_prompt.h"
#include "entry/line_editor.h"

void leave_line_entry_in_progress() {
  if (LineEditor* editor = run().line_in_progress) editor->leave_at_end();
}

Text enter_line(std::string_view prompt) {
  for (;;) {
    write_entry_prompt(prompt);
    // A new editor each round, since a used one stays accepted.
    const Text line = LineEditor{}.edit();
    if (std::optional<Text> item = split_single_item(line)) return *item;
    end_line();
    write_text(message_text(message::redo_from_start));
    end_line();
  }
}
