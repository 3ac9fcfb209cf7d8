#pragma once
// Prompted line entry: the prompt, "? ", the line editor, and the one item of the line.
#include <string_view>

#include "base/text_value.h"

Text enter_line(std::string_view prompt);
// The run ends while a line is being edited (its input ended, the window closed, a device
// failed): the cursor goes to the end of the text, and the text into the transcript as Enter
// would have written it, once. Does nothing when no line is being edited.
void leave_line_entry_in_progress();
