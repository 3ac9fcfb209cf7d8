// Random key-event streams into line entry on the off-screen display. At every wait for a key
// the edit line is held against the screen: the text within 255 characters, the cursor within
// the text and on its cell in columns 1 to 80, every character shown as its glyph, the entry
// cursor inverted in the shape of the mode.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/display_state.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "display/display_record.h"
#include "display/screen_mode.h"
#include "display/text_cursor.h"
#include "entry/line_editor.h"
#include "entry/line_entry.h"
#include "frame/reset_run.h"
#include "page_reader.h"
#include "test_devices.h"

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "line entry check failed: %s\n", what);
  std::abort();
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
    require(
        cell_shows(state.pages[state.active_page], cell.row, cell.column,
                   static_cast<unsigned char>(text[position]), {state.foreground}, inverted_from),
        "a character of the text is not shown");
  }
}

// The key stream of one input. 00: a pause, so the characters before it reach the editor as
// one type-ahead batch; F0 c: the character c; F1 c: the extended key c; F2: the break key;
// F3: the window closes; any other byte: that character.
void read_keys(const std::uint8_t* data, std::size_t size, ScriptedKeys& keys) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == 0x00) {
      keys.pause();
    } else if ((byte == 0xF0 || byte == 0xF1) && i + 1 < size) {
      const std::uint8_t code = data[++i];
      keys.press(byte == 0xF0 ? KeyEvent::character(code ? code : 1) : KeyEvent::extended(code));
    } else if (byte == 0xF2) {
      keys.press(KeyEvent::break_key());
    } else if (byte == 0xF3) {
      keys.close_window();
    } else {
      keys.press(KeyEvent::character(byte));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  TestDevices devices;
  reset_run(devices.devices());
  // Where the prompt starts and how long it is decide where the text wraps and scrolls.
  const int row = 1 + data[0] % 24;
  const int column = 1 + data[1] % 80;
  const std::string prompt(data[2] % 120, 'p');
  read_keys(data + 3, size - 3, devices.keyboard);
  devices.keyboard.at_every_wait(check_edit_line);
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
