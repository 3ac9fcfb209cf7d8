// Where the entry cursor stands while line entry waits right after a type-ahead batch was
// placed: behind the last character of the batch, wherever the batch began.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "entry/entry_fixture.h"
#include "entry/line_entry.h"

namespace {

// What the entry cursor covers: the glyph of its cell, combined with the foreground from the
// given pixel row on (0: the whole cell, 7: the lower half).
struct CursorSight {
  int row;
  int column;
  char under;
  int inverted_from;
  bool operator==(const CursorSight&) const = default;
};

void PrintTo(const CursorSight& sight, std::ostream* out) {
  *out << "row " << sight.row << ", column " << sight.column << ", over '" << sight.under
       << "' inverted from pixel row " << sight.inverted_from;
}

// The entry cursor at the text cursor as the page shows it, printable glyphs found first (a
// blank cell reads as a space); '\0' when the cell shows no glyph with either cursor shape.
CursorSight sight_at_text_cursor() {
  const DisplayState& state = display_state();
  CursorSight sight{state.cursor_row, state.cursor_column, '\0', cell_height};
  if (state.cursor_column > text_columns) return sight;
  for (const int inverted_from : {0, cell_height / 2}) {
    for (int step = 0; step < 256; ++step) {
      const int code = (step + 32) % 256;
      if (cell_shows(state.cursor_row, state.cursor_column, static_cast<unsigned char>(code),
                     inverted_from)) {
        sight.under = static_cast<char>(code);
        sight.inverted_from = inverted_from;
        return sight;
      }
    }
  }
  return sight;
}

// Paced keys (a look finds nothing at each gap, so what comes before a gap is one batch) that
// record the entry cursor each time line entry waits.
class WatchedBatches : public ScriptedKeys {
 public:
  Take take(bool wait, KeyEvent& event) override {
    if (wait) sights.push_back(sight_at_text_cursor());
    return ScriptedKeys::take(wait, event);
  }
  std::vector<CursorSight> sights;
};

struct BatchCase {
  const char* name;
  int prompt_row;
  std::vector<KeyEvent> keys;  // Enter follows
  std::vector<CursorSight> sights;
};

void PrintTo(const BatchCase& batch, std::ostream* out) {
  *out << batch.name;
}

class BatchCursorTest : public EntryTest, public ::testing::WithParamInterface<BatchCase> {};

constexpr KeyEvent gap = key::pause;
constexpr int whole = 0;
constexpr int lower_half = cell_height / 2;

TEST_P(BatchCursorTest, TheCursorWaitsBehindTheBatch) {
  set_cursor(GetParam().prompt_row, 27);
  WatchedBatches keyboard;
  use(keyboard);
  press_all(keyboard, GetParam().keys);
  keyboard.press(key::enter);
  enter_line(frequency_prompt);
  EXPECT_EQ(keyboard.sights, GetParam().sights);
}

INSTANTIATE_TEST_SUITE_P(
    Batches, BatchCursorTest,
    ::testing::Values(BatchCase{"TwoBatchesAtTheEnd",
                                16,
                                keys("ab", gap, "cd", gap),
                                {{16, 55, ' ', whole}, {16, 57, ' ', whole}, {16, 59, ' ', whole}}},
                      BatchCase{"OverwritingFromTheStart",
                                16,
                                keys("abcd", gap, key::home, "XY", gap),
                                {{16, 55, ' ', whole},
                                 {16, 59, ' ', whole},
                                 {16, 55, 'a', whole},
                                 {16, 57, 'c', whole}}},
                      BatchCase{"InsertingInTheMiddle",
                                16,
                                keys("abcd", gap, key::left, key::left, key::ins, "XY", gap),
                                {{16, 55, ' ', whole},
                                 {16, 59, ' ', whole},
                                 {16, 58, 'd', whole},
                                 {16, 57, 'c', whole},
                                 {16, 57, 'c', lower_half},
                                 {16, 59, 'c', lower_half}}},
                      BatchCase{"PastColumnEighty",
                                16,
                                keys(std::string(25, 'a'), gap, "bc", gap),
                                {{16, 55, ' ', whole}, {16, 80, ' ', whole}, {17, 2, ' ', whole}}},
                      BatchCase{"OnTheBottomRowOfTheWindow",
                                24,
                                keys("abc", gap, std::string(26, 'd'), gap),
                                {{24, 55, ' ', whole}, {24, 58, ' ', whole}, {24, 4, ' ', whole}}}),
    [](const ::testing::TestParamInfo<BatchCase>& batch) { return batch.param.name; });

}  // namespace
