#pragma once
// Ctrl+T at line entry: the function-key line on when it was off, off when it was on.
void switch_function_key_line_over();
