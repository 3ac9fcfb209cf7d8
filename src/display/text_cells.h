#pragma once
// Cell-level drawing for text output, line entry, the pause and the report channel. Each draws
// on the active page and never writes the transcript; on the start text screen, which keeps no
// pixels, they draw nothing.

// Rewrites one cell in the foreground; the cursor does not move.
void put_glyph(int row, int column, unsigned char code);
// Exclusive-or of the foreground into the cell (or its lower half, 7 of 14 pixel rows).
void invert_cell(int row, int column, bool lower_half);
// Scrolls the text window up one row, as end_line does at the bottom.
void scroll_text_window();
// Every pixel of the row to the fill attribute.
void blank_row(int row);
