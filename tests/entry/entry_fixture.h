#pragma once
// A run on the off-screen display in mode 9 with both handles redirected (so the transcript is
// captured) and the cursor where the main screen places its frequency prompt.
#include <string_view>

#include "base/devices.h"
#include "base/run_state.h"
#include "display/screen_mode.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "entry/entry_support.h"
#include "run_test.h"

inline constexpr std::string_view frequency_prompt = " TRANSMIT FREQUENCY IN kHz";

class EntryTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    run_state().input_redirected = true;
    run_state().output_redirected = true;
    set_screen_mode(9);
    set_cursor(16, 27);
  }
  // A fresh run for the next case of a table.
  void restart() {
    test = TestDevices{};
    SetUp();
  }
  void use(KeySource& keyboard) { devices().keyboard = &keyboard; }
  // Writes text somewhere on the page without leaving it in the transcript.
  void write_at(int row, int column, std::string_view text) {
    const CursorPosition cursor = get_cursor();
    set_cursor(row, column);
    write_text(text);
    set_cursor(cursor.row, cursor.column);
    test.output.bytes_written.clear();
  }
};
