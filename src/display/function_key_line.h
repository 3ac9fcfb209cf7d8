#pragma once
// The function-key line on row 25, switched by Ctrl+T at line entry; its flag lives for the
// whole run, and clearing the screen draws the line again while it is on.
bool function_key_line_is_on();
void draw_function_key_line();         // row 25 in the current foreground
void switch_function_key_line_off();   // blanks row 25; the end of the run calls it
void switch_function_key_line_over();  // on when it was off, off when it was on
