/*
 * Drives the any-key pause and the break report with scripted keys, then checks the page cells,
 * the cursor and the bytes on standard output. The pause tests start from a cursor at row 18,
 * column 25, and follow one key from prompt to line end. The break tests send Ctrl-C or the break
 * key into a line entry or a pause, which ends the run, so they go through expect_run_end and read
 * the page after it returns.
 */
#include "entry/pause.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/entry_fixture.h"
#include "entry/line_entry.h"

namespace {

// Thirty characters: from column 25 the prompt fills columns 25 to 54, the question mark stands in
// 55, a blank in 56, and the cursor waits in 57.
constexpr std::string_view press_prompt = " <<press any key to continue>>";

class PauseTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    set_cursor(18, 25);
  }
};

TEST_F(PauseTest, WaitsWithTheOverwriteCursorAndShowsNothingOfTheKey) {
  WatchingKeys keyboard;
  use(keyboard);
  keyboard.type("x");
  pause_for_key(press_prompt);
  EXPECT_EQ(screen_text(18, 25, 54), press_prompt);
  EXPECT_EQ(screen_text(18, 55, 58), "?   ");
  ASSERT_EQ(keyboard.cursors.size(), 1u);
  EXPECT_EQ(keyboard.cursors[0], (std::pair{18, 57}));
  EXPECT_EQ(keyboard.shapes[0], CursorShape::whole);
  EXPECT_EQ(get_cursor().row, 19);
  EXPECT_EQ(get_cursor().column, 1);
  EXPECT_EQ(test.output.bytes_written, std::string(press_prompt) + "? \r\n");
}

// Exactly one key is consumed: with "ab" queued behind the ending key, two keys must still be
// there afterwards.
TEST_F(PauseTest, AnyKeyEndsItSilentlyAndLeavesTheRestWaiting) {
  const KeyEvent ending_keys[] = {
      KeyEvent::character(' '), key::enter, key::escape, key::f1, key::right, key::alt('Q'),
      key::ctrl('G'),
  };
  for (const KeyEvent event : ending_keys) {
    SCOPED_TRACE(static_cast<int>(event.code));
    restart();
    press_all(test.keyboard, keys(event, "ab"));
    pause_for_key(press_prompt);
    EXPECT_EQ(test.bell.rings, 0);
    EXPECT_EQ(screen_text(18, 55, 60), "?     ");
    EXPECT_EQ(test.keyboard.queue.size(), 2u);
  }
}

TEST_F(PauseTest, PromptEndingInColumnEightyWaitsInColumnOneBelow) {
  WatchingKeys keyboard;
  use(keyboard);
  keyboard.type("x");
  // The prompt fills columns 23 to 78. The blank in column 80 wraps the cursor to row 19, so the
  // line end after the key leads to row 20, not 19.
  set_cursor(18, 23);  // 56 characters: the question mark in 79, the blank in 80
  pause_for_key(std::string(56, 'p'));
  ASSERT_EQ(keyboard.cursors.size(), 1u);
  EXPECT_EQ(keyboard.cursors[0], (std::pair{19, 1}));
  EXPECT_EQ(get_cursor().row, 20);
}

TEST_F(PauseTest, TheEndOfRedirectedInputIsError62) {
  EXPECT_EQ(expect_run_end([] { pause_for_key(press_prompt); }).error_code,
            error::input_past_end_of_file);
}

// The break report on the console of a window: "*Break*" on the page at the cursor.
class BreakTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    run_state().output_redirected = false;
    run_state().transcript_on = false;
  }
};

TEST_F(BreakTest, AtAnEmptyEntryTheReportFollowsTheQuestionMark) {
  for (const KeyEvent event : {key::ctrl('C'), KeyEvent::break_key()}) {
    SCOPED_TRACE(static_cast<int>(event.kind));
    restart();
    // Unlike a pause ended by an ordinary key, a break also drops what was typed after it, so
    // "abc" must be gone.
    press_all(test.keyboard, keys(event, "abc"));
    const RunEnded ended = expect_run_end([] { enter_line(frequency_prompt); });
    EXPECT_EQ(ended.exit_status, 0);
    EXPECT_EQ(ended.error_code, error::break_key);
    EXPECT_EQ(screen_text(16, 53, 62), "? *Break* ");
    EXPECT_TRUE(test.keyboard.queue.empty());
  }
}

TEST_F(BreakTest, MovesTheCursorToTheEndOfTheTextFirst) {
  // Home puts the cursor back on the "1" in column 55. Reported from there, "*Break*" would
  // overwrite the entry; it has to start in column 57, behind "12".
  press_all(test.keyboard, keys("12", key::home, key::ins, key::ctrl('C')));
  expect_run_end([] { enter_line(frequency_prompt); });
  EXPECT_EQ(screen_text(16, 55, 64), "12*Break* ");
  EXPECT_EQ(test.output.bytes_written, "*Break*");
}

TEST_F(BreakTest, TheTranscriptHoldsTheTextBeforeTheReport) {
  run_state().output_redirected = true;
  run_state().transcript_on = true;
  press_all(test.keyboard, keys("12", key::home, key::ctrl('C')));
  expect_run_end([] { enter_line(frequency_prompt); });
  EXPECT_EQ(test.output.bytes_written, std::string(frequency_prompt) + "? 12*Break*");
}

TEST_F(BreakTest, AtAPauseTheReportStandsWhereTheCursorWaited) {
  set_cursor(18, 25);
  press_all(test.keyboard, keys(key::ctrl('C'), "x"));
  const RunEnded ended = expect_run_end([] { pause_for_key(press_prompt); });
  EXPECT_EQ(ended.error_code, error::break_key);
  EXPECT_EQ(screen_text(18, 55, 64), "? *Break* ");
  EXPECT_TRUE(test.keyboard.queue.empty());
}

}  // namespace
