#pragma once
// A single on the screen, as the result screen writes its numbers.

// The number text and one blank, through print_item.
void write_single(float value);
