#pragma once
// What line entry and the pause share: the prompt with its "? ", the entry cursor and the
// waiting read.
#include <string_view>

#include "base/key_event.h"

// The prompt and "? " at the cursor; a cursor left beyond column 80 rests on a blank in
// column 1 of the next row.
void write_entry_prompt(std::string_view prompt);
// Inverts the cell at the cursor (its lower half in the insert shape); a second call removes it.
void invert_entry_cursor(bool insert_shape);
// Ctrl+C and the break key end line entry and the pause alike.
bool is_break(KeyEvent event);
// The next key event, waiting for it.
KeyEvent wait_for_key();
