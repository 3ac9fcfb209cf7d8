/*
 * Builds the pages that screens are compared with, without using the program's own drawing code.
 * expected_screen finds a named screen in the fixture, reads its grid of text and its grid of
 * colour letters, and then paints cells and shapes onto an ExpectedPage in a fixed order, since
 * later pixels replace earlier ones. Text cells take their glyphs directly from the font's
 * outlines. Anything in the fixture that doesn't parse throws, so a typing slip there can't pass
 * as an expected picture.
 */
#include "expected_page.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "font_outlines.h"

// The pixels reach 10 to each side but only 7 up and down. The list is built on the first call,
// and the reference stays valid afterwards.
const RingPixels& ring_of_radius_10() {
  static const RingPixels pixels = {
      {7, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
      {6, {-6, 6}},
      {5, {-7, 7}},
      {4, {-9, -8, 8, 9}},
      {3, {-9, 9}},
      {2, {-10, 10}},
      {1, {-10, 10}},
      {0, {-10, 10}},
  };
  return pixels;
}

// Reaches 11 to each side and 8 up and down.
const RingPixels& ring_of_radius_11() {
  static const RingPixels pixels = {
      {8, {-3, -2, -1, 0, 1, 2, 3}},
      {7, {-6, -5, -4, 4, 5, 6}},
      {6, {-8, -7, 7, 8}},
      {5, {-8, 8}},
      {4, {-10, -9, 9, 10}},
      {3, {-10, 10}},
      {2, {-11, 11}},
      {1, {-11, 11}},
      {0, {-11, 11}},
  };
  return pixels;
}

ExpectedPage::ExpectedPage() {
  pixels_.fill(0);
}

void ExpectedPage::set(int x, int y, std::uint8_t attribute) {
  // Pixels lie row by row, and nothing is checked here: the caller keeps x below screen_width, or
  // the pixel would land at the start of the next row.
  pixels_[static_cast<std::size_t>(y * screen_width + x)] = attribute;
}

std::uint8_t ExpectedPage::at(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y * screen_width + x)];
}

void ExpectedPage::box(int x1, int y1, int x2, int y2, std::uint8_t attribute) {
  // Opposite corners may come in either order, since min and max sort them. The corner pixels are
  // set twice to the same value.
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
    set(x, y1, attribute);
    set(x, y2, attribute);
  }
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    set(x1, y, attribute);
    set(x2, y, attribute);
  }
}

void ExpectedPage::ring(int cx, int cy, const RingPixels& pixels, std::uint8_t attribute) {
  // With the centre at y = 100, a row with dy 7 lands on y = 93 and y = 107. For dy 0 both calls
  // hit the same pixel, which is harmless because set assigns and doesn't invert.
  for (const RingRow& row : pixels)
    for (const int dx : row.dx) {
      set(cx + dx, cy - row.dy, attribute);
      set(cx + dx, cy + row.dy, attribute);
    }
}

namespace {

// The glyph of a character of the screens' text, straight from the font's outlines by its
// Unicode code point, so that the program's code page table and the font table made from it
// play no part. The screens' text is ASCII, whose code points are its bytes.
GlyphRows glyph_of(char c) {
  // Static, so that the font is loaded once and not for each character.
  static const FontOutlines outlines(VEZ_EGA_FONT);
  const auto code = static_cast<unsigned char>(c);
  if (!outlines.loaded()) throw std::runtime_error("cannot load the font " VEZ_EGA_FONT);
  if (code < 0x20 || code > 0x7E) throw std::runtime_error("a screen's text is ASCII");
  const std::optional<GlyphRows> glyph = outlines.glyph(code);
  if (!glyph) throw std::runtime_error(std::string("no glyph for '") + c + "'");
  return *glyph;
}

}  // namespace

void ExpectedPage::text(int row, int column, std::string_view text, std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const GlyphRows glyph = glyph_of(text[i]);
    // Rows and columns count from 1: row 2, column 3 begins two cell widths from the left and one
    // cell height down.
    const int left = (column - 1 + static_cast<int>(i)) * cell_width;
    const int top = (row - 1) * cell_height;
    // Bit 0x80 is the leftmost pixel. Clear bits write 0, so a cell also wipes whatever was drawn
    // beneath it.
    for (int k = 0; k < cell_height; ++k)
      for (int bit = 0; bit < cell_width; ++bit)
        set(left + bit, top + k,
            (glyph[static_cast<std::size_t>(k)] & (0x80 >> bit)) ? attribute : 0);
  }
}

void ExpectedPage::invert_cell(int row, int column, std::uint8_t attribute) {
  const int left = (column - 1) * cell_width;
  const int top = (row - 1) * cell_height;
  // With attribute 15, text of 15 becomes 0, the background 0 becomes 15, and a pixel of 6 becomes
  // 9. A second call would undo the first.
  for (int y = top; y < top + cell_height; ++y)
    for (int x = left; x < left + cell_width; ++x)
      set(x, y, static_cast<std::uint8_t>(at(x, y) ^ attribute));
}

std::string page_differences(const Page& actual, const Page& expected) {
  std::ostringstream out;
  int count = 0;
  for (int i = 0; i < page_size; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (actual[index] == expected[index]) continue;
    // Counting goes on after the eighth difference, so the total is right although only eight are
    // listed.
    if (++count <= 8)
      out << " (" << i % screen_width << ", " << i / screen_width << "): " << int{actual[index]}
          << " not " << int{expected[index]} << ";";
  }
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ:" + out.str();
}

namespace {

struct CellColour {
  std::uint8_t attribute;
  bool over_shapes;
};

// The letter gives the colour and its case the pass: 'w' is written before the shapes, 'W' after
// them. Other characters, such as a blank or '@', give no colour, and their cells are not written.
std::optional<CellColour> colour_of(char letter) {
  const bool over_shapes = std::isupper(static_cast<unsigned char>(letter)) != 0;
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'w':
      return CellColour{15, over_shapes};
    case 'b':
      return CellColour{6, over_shapes};
    case 'r':
      return CellColour{12, over_shapes};
    case 'y':
      return CellColour{14, over_shapes};
    default:
      return std::nullopt;
  }
}

[[noreturn]] void malformed(std::string_view name, const std::string& why) {
  throw std::runtime_error("expected_screens.txt, screen " + std::string(name) + ": " + why);
}

// The next grid of 25 rows of 80 cells between bars.
std::vector<std::string> read_grid(std::istream& in, std::string_view name) {
  std::vector<std::string> rows;
  std::string line;
  constexpr auto rows_wanted = static_cast<std::size_t>(text_rows);
  constexpr auto cells = static_cast<std::size_t>(text_columns);
  // The size is tested before the read, so the line after the 25th row stays in the stream for the
  // caller.
  while (rows.size() < rows_wanted && std::getline(in, line)) {
    if (line.size() != cells + 2 || line.front() != '|' || line.back() != '|')
      malformed(name, "row " + std::to_string(rows.size() + 1) + " is no 80 cells between bars");
    rows.push_back(line.substr(1, cells));
  }
  if (rows.size() != rows_wanted) malformed(name, "fewer than 25 rows");
  return rows;
}

}  // namespace

ExpectedPage expected_screen(std::string_view name) {
  std::ifstream in(VEZ_SOURCE_DIR "/tests/calculator/expected_screens.txt");
  std::string line;
  while (std::getline(in, line) && line != "screen " + std::string(name)) {
  }
  // A fixture that can't be opened and a name that isn't found both leave the stream failed; a
  // match leaves it usable, just past the screen's heading.
  if (!in) malformed(name, "not in the fixture");
  const std::vector<std::string> text = read_grid(in, name);
  if (!std::getline(in, line) || line != "colours") malformed(name, "no colours after the text");
  const std::vector<std::string> colours = read_grid(in, name);

  ExpectedPage page;
  // Writes only the cells belonging to the given pass. Each cell is opaque, so a single pass could
  // not show shapes over some cells and under others.
  auto write_cells = [&](bool over_shapes) {
    for (int row = 1; row <= text_rows; ++row)
      for (int column = 1; column <= text_columns; ++column) {
        const auto r = static_cast<std::size_t>(row - 1);
        const auto c = static_cast<std::size_t>(column - 1);
        const auto colour = colour_of(colours[r][c]);
        if (colour && colour->over_shapes == over_shapes)
          page.text(row, column, text[r].substr(c, 1), colour->attribute);
      }
  };
  write_cells(false);
  // The shapes run up to an empty line or the end of the fixture.
  while (std::getline(in, line) && !line.empty()) {
    std::istringstream shape(line);
    std::string kind;
    int x = 0;
    int y = 0;
    char letter = 0;
    shape >> kind >> x >> y;
    if (kind == "box") {
      int x2 = 0;
      int y2 = 0;
      shape >> x2 >> y2 >> letter;
      // A missing or non-numeric field puts the stream in a failed state and so rejects the line,
      // even if some numbers were read.
      if (const auto colour = colour_of(letter); shape && colour) {
        page.box(x, y, x2, y2, colour->attribute);
        continue;
      }
    } else if (kind == "ring") {
      int radius = 0;
      shape >> radius >> letter;
      const auto colour = colour_of(letter);
      if (shape && colour && (radius == 10 || radius == 11)) {
        page.ring(x, y, radius == 10 ? ring_of_radius_10() : ring_of_radius_11(),
                  colour->attribute);
        continue;
      }
    }
    // Reached by an unknown kind, a bad field, an unknown colour letter or a radius other than 10
    // and 11; a shape that was drawn has already continued the loop.
    malformed(name, "no shape: " + line);
  }
  write_cells(true);
  // The cursor comes last because it inverts the pixels it finds: a cell written afterwards would
  // erase it.
  for (int row = 1; row <= text_rows; ++row)
    for (int column = 1; column <= text_columns; ++column)
      if (colours[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] == '@')
        page.invert_cell(row, column, 15);
  return page;
}
