/*
 * Writes the prompt, toggles the entry cursor and waits for keys, taking the cursor's cell from
 * get_cursor each time.
 */
#include "entry/entry_prompt.h"

#include "base/display_state.h"
#include "base/key_codes.h"
#include "display/text_cells.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "entry/key_read.h"

void write_entry_prompt(std::string_view prompt) {
  write_text(prompt);
  write_text("? ");
  // A prompt that fills the row leaves column 81, which is no cell, and invert_cell would refuse
  // it.
  if (get_cursor().column > text_columns) {
    move_to_next_line();
    put_glyph(get_cursor().row, 1, ' ');
  }
}

void invert_entry_cursor(bool insert_shape) {
  const CursorPosition cursor = get_cursor();
  invert_cell(cursor.row, cursor.column, insert_shape);
}

bool is_break(KeyEvent event) {
  return event.kind == KeyKind::break_key || event == key::ctrl('C');
}

KeyEvent wait_for_key() {
  std::optional<KeyEvent> event;
  while (!event) event = read_key(true);
  return *event;
}
