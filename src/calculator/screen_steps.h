#pragma once
// The steps the four screens are made of. Positions are rows and columns of the text grid.
#include <cstdint>
#include <string_view>

// set_cursor, print_item, end_line.
void write_line_at(int row, int column, std::string_view text);
// set_cursor, write_single, print_item, end_line: the text follows the number on its line.
void write_number_line_at(int row, int column, float number, std::string_view text);
// set_cursor, pause_for_key.
void pause_at(int row, int column, std::string_view prompt);
// A box outline between two corners in the current foreground.
void draw_box(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
// A circle around a centre in the current foreground.
void draw_ring(std::int16_t x, std::int16_t y, float radius);
