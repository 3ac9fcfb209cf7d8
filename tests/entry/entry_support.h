#pragma once
// Reading the edit line back from the active page, a keyboard that lets a test see the screen
// at every wait, and key scripts with pauses where "nothing waits".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/display_state.h"
#include "base/key_codes.h"
#include "base/key_source.h"
#include "display/display_record.h"
#include "page_reader.h"
#include "scripted_keys.h"

// The cell holds the glyph in the foreground on the fill attribute, with the rows from
// `inverted_from` on combined with the foreground (14: none inverted).
inline bool cell_shows(int row, int column, unsigned char code, int inverted_from = cell_height) {
  const DisplayState& state = display_state();
  return ::cell_shows(state.pages[state.active_page], row, column, code, {state.foreground},
                      inverted_from);
}

// The characters of columns `first` to `last` of a row: printable ones before the others, a
// blank cell as a space, and '\0' for a cell that holds no glyph.
inline std::string screen_text(int row, int first, int last) {
  const DisplayState& state = display_state();
  return row_text(state.pages[state.active_page], row, {state.foreground}, first, last, '\0');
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
namespace key {
// Not a key: a pause of the scripted keyboard (see press_all).
inline constexpr KeyEvent pause = KeyEvent::extended(0);
}  // namespace key

// key::pause in a script is a pause of the keyboard: what comes before it is one batch.
inline void press_all(ScriptedKeys& keyboard, const std::vector<KeyEvent>& events) {
  for (const KeyEvent event : events) {
    if (event == key::pause) {
      keyboard.pause();
    } else {
      keyboard.press(event);
    }
  }
}
