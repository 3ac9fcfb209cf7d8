// Random key-event streams into line entry on the off-screen display. At every wait for a key
// the edit line is held against the screen: the text within 255 characters, the cursor within
// the text and on its cell in columns 1 to 80, every character shown as its glyph, the entry
// cursor inverted in the shape of the mode.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "base/devices.h"
#include "base/display_state.h"
#include "base/key_source.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "display/display_record.h"
#include "display/font.h"
#include "display/text_output.h"
#include "entry/line_editor.h"
#include "entry/line_entry.h"
#include "frame/reset_run.h"

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "line entry check failed: %s\n", what);
  std::abort();
}

bool cell_shows(int row, int column, unsigned char code, int inverted_from) {
  const DisplayState& state = display_state();
  const Page& page = state.pages[state.active_page];
  for (int k = 0; k < cell_height; ++k) {
    const std::uint8_t bits = ega_font[code][static_cast<std::size_t>(k)];
    for (int b = 0; b < cell_width; ++b) {
      std::uint8_t expected = ((bits >> (7 - b)) & 1) ? state.foreground : 0;
      if (k >= inverted_from) expected ^= state.foreground;
      const int x = (column - 1) * cell_width + b;
      const int y = (row - 1) * cell_height + k;
      if (page[static_cast<std::size_t>(y * screen_width + x)] != expected) return false;
    }
  }
  return true;
}

void check_edit_line() {
  const LineEditor* editor = run().line_in_progress;
  if (editor == nullptr) return;
  const Text& text = editor->text();
  require(text.size() <= 255, "text longer than 255");
  require(editor->cursor() <= text.size(), "cursor beyond the text");
  const DisplayState& state = display_state();
  const CursorPosition cursor = editor->screen().cell_of(editor->cursor());
  require(state.cursor_row == cursor.row && state.cursor_column == cursor.column,
          "text cursor away from the edit cursor");
  require(cursor.column >= 1 && cursor.column <= text_columns, "cursor outside columns 1 to 80");
  require(cursor.row >= 1 && cursor.row <= state.window_bottom, "cursor outside the window");
  for (std::size_t position = 0; position < text.size(); ++position) {
    const CursorPosition cell = editor->screen().cell_of(position);
    const int inverted_from = position != editor->cursor() ? cell_height
                              : editor->insert_mode()      ? 7
                                                           : 0;
    require(cell_shows(cell.row, cell.column, static_cast<unsigned char>(text[position]),
                       inverted_from),
            "a character of the text is not shown");
  }
}

// The key stream of one input; at a gap nothing waits, so the characters before it reach
// the editor as one type-ahead batch.
class FuzzKeys : public KeySource {
 public:
  enum class Item { event, gap, quit };
  struct Entry {
    Item item;
    KeyEvent event;
  };
  Take take(bool wait, KeyEvent& event) override {
    if (wait) check_edit_line();
    while (!queue.empty()) {
      const Entry entry = queue.front();
      if (entry.item == Item::gap && !wait) return Take::none;
      queue.pop_front();
      if (entry.item == Item::quit) return Take::quit;
      if (entry.item == Item::event) {
        event = entry.event;
        return Take::event;
      }
    }
    return Take::end_of_input;
  }
  void discard_waiting() override { queue.clear(); }
  std::deque<Entry> queue;
};

// 00: a gap; F0 c: the character c; F1 c: the extended key c; F2: the break key; F3: the
// window closes; any other byte: that character.
void read_keys(const std::uint8_t* data, std::size_t size, FuzzKeys& keys) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    using Item = FuzzKeys::Item;
    if (byte == 0x00) {
      keys.queue.push_back({Item::gap, {}});
    } else if ((byte == 0xF0 || byte == 0xF1) && i + 1 < size) {
      const std::uint8_t code = data[++i];
      keys.queue.push_back({Item::event, byte == 0xF0 ? KeyEvent::character(code ? code : 1)
                                                      : KeyEvent::extended(code)});
    } else if (byte == 0xF2) {
      keys.queue.push_back({Item::event, KeyEvent::break_key()});
    } else if (byte == 0xF3) {
      keys.queue.push_back({Item::quit, {}});
    } else {
      keys.queue.push_back({Item::event, KeyEvent::character(byte)});
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  FuzzKeys keys;
  Devices run_devices = default_devices();
  run_devices.keyboard = &keys;
  reset_run(run_devices);
  // Where the prompt starts and how long it is decide where the text wraps and scrolls.
  const int row = 1 + data[0] % 24;
  const int column = 1 + data[1] % 80;
  const std::string prompt(data[2] % 120, 'p');
  read_keys(data + 3, size - 3, keys);
  try {
    set_screen_mode(9);
    set_cursor(row, column);
    for (;;) {
      const Text item = enter_line(prompt);
      require(item.size() <= 255, "item longer than 255");
      const CursorPosition after = get_cursor();
      require(after.column == 1 && after.row >= 1 && after.row <= 24, "output position");
    }
  } catch (const RunEnded&) {
  }
  return 0;
}
