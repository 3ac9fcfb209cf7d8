#pragma once
// A page built the way the screens should look: outlines, the circles' pixel lists, text cells
// from the font, the entry cursor. Screens are compared with it pixel for pixel.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/display_state.h"

// Offsets of a circle's pixels from its centre: for each vertical offset (taken up and down),
// the horizontal offsets.
struct RingRow {
  int dy;
  std::vector<int> dx;
};
using RingPixels = std::vector<RingRow>;
const RingPixels& ring_of_radius_10();
const RingPixels& ring_of_radius_11();

class ExpectedPage {
 public:
  ExpectedPage();
  void box(int x1, int y1, int x2, int y2, std::uint8_t attribute);
  void ring(int cx, int cy, const RingPixels& pixels, std::uint8_t attribute);
  void text(int row, int column, std::string_view text, std::uint8_t attribute);
  // The entry cursor of overwrite mode: the cell inverted in the text colour.
  void invert_cell(int row, int column, std::uint8_t attribute);
  std::uint8_t at(int x, int y) const;
  const Page& pixels() const { return pixels_; }

 private:
  void set(int x, int y, std::uint8_t attribute);
  Page pixels_{};
};

// A screen of expected_screens.txt, the fixture of the four screens as they wait for their key,
// built in the fixture's order: the written cells, the shapes, the cells written over them, the
// entry cursor. Throws std::runtime_error when the fixture holds no such screen or is malformed.
ExpectedPage expected_screen(std::string_view name);

// Empty when the pages agree; else the number of differing pixels and the first few of them.
std::string page_differences(const Page& actual, const Page& expected);
