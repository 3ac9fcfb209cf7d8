#pragma once
// Prompted line entry: the prompt, "? ", the line editor, and the one item of the line.
#include <string_view>

#include "frame/text_value.h"

Text enter_line(std::string_view prompt);
// The run ends while a line is being edited (its input ended, the window closed, a device
// failed): the cursor goes to the end of the text, and the text into the transcript as Enter
// would have written it, once. Does nothing when no line is being edited.
void leave_line_entry_in_progress();

// The function-key line on row 25, switched by Ctrl+T; its flag lives for the whole run.
bool function_key_line_is_on();
void draw_function_key_line();        // row 25 in the current foreground
void switch_function_key_line_off();  // blanks row 25; end_run calls it
void reset_line_entry();              // flag off, as at the start of a run
