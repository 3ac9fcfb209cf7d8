#pragma once
// Reading the edit line back from the active page, and keyboards that let a test see the
// screen at every wait or decide where "nothing waits".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/display_state.h"
#include "base/key_source.h"
#include "display/display_record.h"
#include "display/font.h"

// The pixel of a cell, row k (0 to 13) and bit b (0 to 7, leftmost first), on the active page.
inline std::uint8_t cell_pixel(int row, int column, int k, int b) {
  const DisplayState& state = display_state();
  const int x = (column - 1) * cell_width + b;
  const int y = (row - 1) * cell_height + k;
  return state.pages[state.active_page][static_cast<std::size_t>(y * screen_width + x)];
}

// The cell holds the glyph in the foreground on the fill attribute, with the rows from
// `inverted_from` on combined with the foreground (14: none inverted).
inline bool cell_shows(int row, int column, unsigned char code, int inverted_from = cell_height) {
  const std::uint8_t foreground = display_state().foreground;
  for (int k = 0; k < cell_height; ++k) {
    for (int b = 0; b < cell_width; ++b) {
      const bool set = (ega_font[code][static_cast<std::size_t>(k)] >> (7 - b)) & 1;
      std::uint8_t expected = set ? foreground : 0;
      if (k >= inverted_from) expected ^= foreground;
      if (cell_pixel(row, column, k, b) != expected) return false;
    }
  }
  return true;
}

// The characters of columns `first` to `last` of a row: printable ones before the others, a
// blank cell as a space, and '\0' for a cell that holds no glyph.
inline std::string screen_text(int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    char found = '\0';
    for (int step = 0; step < 256; ++step) {
      const int code = (step + 32) % 256;
      if (cell_shows(row, column, static_cast<unsigned char>(code))) {
        found = static_cast<char>(code);
        break;
      }
    }
    text.push_back(found);
  }
  return text;
}

enum class CursorShape { none, whole, lower_half, other };

// The entry cursor over a blank cell.
inline CursorShape cursor_shape_on_blank(int row, int column) {
  if (cell_shows(row, column, ' ')) return CursorShape::none;
  if (cell_shows(row, column, ' ', 0)) return CursorShape::whole;
  if (cell_shows(row, column, ' ', 7)) return CursorShape::lower_half;
  return CursorShape::other;
}

// A scripted keyboard that records the cursor shape over the blank cell at the text cursor
// each time the key read has to wait for the queue.
class WatchingKeys : public ScriptedKeys {
 public:
  Take take(bool wait, KeyEvent& event) override {
    if (wait) {
      const DisplayState& state = display_state();
      shapes.push_back(cursor_shape_on_blank(state.cursor_row, state.cursor_column));
      cursors.push_back({state.cursor_row, state.cursor_column});
    }
    return ScriptedKeys::take(wait, event);
  }
  std::vector<CursorShape> shapes;
  std::vector<std::pair<int, int>> cursors;  // row and column at each wait
};

// A scripted keyboard on which a look finds nothing at every gap: the events before a gap
// reach line entry as one type-ahead batch.
class PacedKeys : public ScriptedKeys {
 public:
  static constexpr KeyEvent gap = KeyEvent::extended(0);
  Take take(bool wait, KeyEvent& event) override {
    if (!queue.empty() && queue.front() == gap) {
      if (!wait) return Take::none;
      queue.pop_front();
    }
    return ScriptedKeys::take(wait, event);
  }
  void type_one_by_one(std::string_view bytes) {
    for (const char c : bytes) {
      type(std::string_view(&c, 1));
      press(gap);
    }
  }
};

// Key scripts that mix typed text and single events: keys("abc", home, "x").
inline void add_keys(std::vector<KeyEvent>& out, std::string_view typed) {
  for (const unsigned char c : typed) out.push_back(KeyEvent::character(c));
}
inline void add_keys(std::vector<KeyEvent>& out, KeyEvent event) {
  out.push_back(event);
}
template <class... Parts>
std::vector<KeyEvent> keys(const Parts&... parts) {
  std::vector<KeyEvent> out;
  (add_keys(out, parts), ...);
  return out;
}
inline void press_all(ScriptedKeys& keyboard, const std::vector<KeyEvent>& events) {
  for (const KeyEvent event : events) keyboard.press(event);
}

namespace key {
inline constexpr KeyEvent enter = KeyEvent::character(13);
inline constexpr KeyEvent backspace = KeyEvent::character(8);
inline constexpr KeyEvent tab = KeyEvent::character(9);
inline constexpr KeyEvent escape = KeyEvent::character(27);
inline constexpr KeyEvent ctrl_c = KeyEvent::character(3);
inline constexpr KeyEvent ctrl_t = KeyEvent::character(20);
inline constexpr KeyEvent home = KeyEvent::extended(71);
inline constexpr KeyEvent up = KeyEvent::extended(72);
inline constexpr KeyEvent left = KeyEvent::extended(75);
inline constexpr KeyEvent right = KeyEvent::extended(77);
inline constexpr KeyEvent end = KeyEvent::extended(79);
inline constexpr KeyEvent down = KeyEvent::extended(80);
inline constexpr KeyEvent ins = KeyEvent::extended(82);
inline constexpr KeyEvent del = KeyEvent::extended(83);
inline constexpr KeyEvent ctrl_left = KeyEvent::extended(115);
inline constexpr KeyEvent ctrl_right = KeyEvent::extended(116);
inline constexpr KeyEvent ctrl_end = KeyEvent::extended(117);
inline constexpr KeyEvent f1 = KeyEvent::extended(59);
}  // namespace key
