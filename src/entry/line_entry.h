#pragma once
// Prompted line entry: the prompt, "? ", the line editor, and the one item of the line.
#include <string_view>

#include "frame/text_value.h"

Text enter_line(std::string_view prompt);

// The function-key line on row 25, switched by Ctrl+T; its flag lives for the whole run.
bool function_key_line_is_on();
void draw_function_key_line();        // row 25 in the current foreground
void switch_function_key_line_off();  // blanks row 25; end_run calls it
void reset_line_entry();              // flag off, as at the start of a run
