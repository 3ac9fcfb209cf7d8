/*
 * Drives enter_line with scripted keys and checks the returned item, the screen, the transcript,
 * the bell and the cursor. The tables of edit keys run through shared parameterised tests, while
 * wrapping, scrolling, batches and the ways an entry ends have tests of their own. With the
 * fixture's cursor at row 16, column 27, the 26-character prompt fills columns 27 to 52, the
 * question mark and a blank take 53 and 54, and typing starts in 55. Tests that loop over cases
 * call restart() so that the bell and the transcript begin afresh.
 */
#include "entry/line_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "display/function_key_line.h"
#include "entry/entry_fixture.h"
#include "scripted_keys.h"

namespace {

using LineEntryTest = EntryTest;

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& param_info) {
  return param_info.param.name;
}

TEST_F(LineEntryTest, PromptQuestionMarkAndTypingStandWhereTheMainScreenExpects) {
  test.keyboard.type("15300\r");
  EXPECT_EQ(enter_line(frequency_prompt), "15300");
  EXPECT_EQ(screen_text(16, 27, 52), frequency_prompt);
  EXPECT_EQ(screen_text(16, 53, 60), "? 15300 ");  // the entry cursor is gone
  EXPECT_EQ(get_cursor().row, 17);
  EXPECT_EQ(get_cursor().column, 1);
  EXPECT_EQ(test.output.bytes_written, " TRANSMIT FREQUENCY IN kHz? 15300\r\n");
}

struct EditCase {
  const char* name;
  std::vector<KeyEvent> keys;
  Text expected;
};

class EditedLineTest : public LineEntryTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditedLineTest, ReturnsTheItem) {
  press_all(test.keyboard, GetParam().keys);
  test.keyboard.press(key::enter);
  EXPECT_EQ(enter_line(frequency_prompt), GetParam().expected);
  EXPECT_EQ(test.bell.rings, 0);
}

// \x01 and 7 stand apart because a hex escape takes as many digits as follow: \x017 would be read
// as a single character. Quoted cases keep their inner blanks, while unquoted text loses the
// blanks around it.
INSTANTIATE_TEST_SUITE_P(
    Items, EditedLineTest,
    ::testing::Values(EditCase{"Empty", keys(""), ""}, EditCase{"BlanksOnly", keys("     "), ""},
                      EditCase{"LeadingAndTrailingBlanks", keys("  15300  "), "15300"},
                      EditCase{"QuotedKeepsBlanks", keys("\"  4 5  \""), "  4 5  "},
                      EditCase{"UnclosedQuoteRunsToTheEnd", keys("\" 4 5  "), " 4 5  "},
                      EditCase{"QuotedCommaAndTrailingBlanks", keys("  \"4,5\"   "), "4,5"},
                      EditCase{"QuoteInsideUnquotedItem", keys("4\"5 "), "4\"5"},
                      EditCase{"CtrlATypedAsText", keys("\x01", "7"),
                               "\x01"
                               "7"},
                      // Ctrl+A, D, O, P, Q, S, V, W, X, Y and Z: no key of the editor.
                      EditCase{"UnusedControlCharactersTypedAsText",
                               keys("\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a"),
                               "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a"},
                      EditCase{"HighCodesTypedAsText", keys("\x80\xff"), "\x80\xff"}),
    case_name<EditCase>);

// BackspaceKeepsInsert: abcd, Left to index 3, Ins, Backspace removes c and leaves abd with the
// cursor at 2, then x goes in as abxd. CtrlBracketsMove: two steps left from 3 give 1, x replaces
// b, one step right leads to 3, y is appended. Tab types blanks up to the next multiple of eight:
// five from 3, a full eight from 8. Backspace at 0 acts as Del, since there is nothing before the
// cursor.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditedLineTest,
    ::testing::Values(
        EditCase{"RightAtTheEndTypesABlank", keys("ab", key::right, "c"), "ab c"},
        EditCase{"RightAtTheEndTrailingBlankIsDropped", keys("ab", key::right), "ab"},
        EditCase{"BackspaceAtZeroDeletesTheFirst", keys("abc", key::home, key::backspace), "bc"},
        EditCase{"BackspaceDeletesBeforeTheCursor", keys("abc", key::left, key::backspace), "ac"},
        EditCase{"BackspaceOnEmptyText", keys(key::backspace, "x"), "x"},
        EditCase{"BackspaceAfterTheOnlyCharacter", keys("1", key::backspace, "2"), "2"},
        EditCase{"DelAtTheCursor", keys("abc", key::home, key::del), "bc"},
        EditCase{"DelAtTheEnd", keys("abc", key::del), "abc"},
        EditCase{"DelOnTheLastCharacter", keys("abc", key::left, key::del), "ab"},
        EditCase{"LeftAtZero", keys("a", key::home, key::left, "x"), "x"},
        EditCase{"LeftToZero", keys("ab", key::left, key::left, "x"), "xb"},
        EditCase{"TabAtThreeTypesFive", keys("abc", key::tab, "x"), "abc     x"},
        EditCase{"TabAtEightTypesEight", keys("abcdefgh", key::tab, "x"), "abcdefgh        x"},
        EditCase{"OverwriteByDefault", keys("abcd", key::home, "xy"), "xycd"},
        EditCase{"OverwritingAFullLine", keys(std::string(255, 'a'), key::home, "xy"),
                 "xy" + std::string(253, 'a')},
        EditCase{"InsInserts", keys("abcd", key::home, key::ins, "xy"), "xyabcd"},
        EditCase{"InsTwiceOverwrites", keys("abcd", key::home, key::ins, key::ins, "x"), "xbcd"},
        EditCase{"BackspaceKeepsInsert", keys("abcd", key::left, key::ins, key::backspace, "x"),
                 "abxd"},
        EditCase{"MovementEndsInsert", keys("abcd", key::ins, key::left, "x"), "abcx"},
        EditCase{"EscErasesAll", keys("abc", key::escape, "x"), "x"},
        EditCase{"CtrlUErasesAll", keys("abc", key::ctrl('U'), "x"), "x"},
        EditCase{"CtrlEndErasesToTheEnd",
                 keys("abcdef", key::home, key::right, key::right, key::ctrl_end), "ab"},
        EditCase{"CtrlEErasesToTheEnd", keys("abcdef", key::left, key::left, key::ctrl('E')),
                 "abcd"},
        EditCase{"CtrlKHomeCtrlNEnd", keys("abc", key::ctrl('K'), "x", key::ctrl('N'), "y"),
                 "xbcy"},
        EditCase{"CtrlBracketsMove",
                 keys("abc", key::ctrl_right_bracket, key::ctrl_right_bracket, "x",
                      key::ctrl_backslash, "y"),
                 "axcy"},
        EditCase{"CtrlJDoesNothing", keys("a", key::ctrl('J'), "b"), "ab"},
        EditCase{"CtrlTKeepsEditing", keys("1", key::ctrl('T'), "2", key::ctrl('T')), "12"}),
    case_name<EditCase>);

// A word starts at a letter or digit that follows something else. In "ab cd  ef" the starts are 0,
// 3 and 7: Ctrl+Left from the end at 9 goes to 7, then 3, and Ctrl+Right from 0 goes to 3, then 7.
// With no further start the moves stop at 0 or at the end of the text. The character typed
// afterwards marks where the cursor stood.
INSTANTIATE_TEST_SUITE_P(
    Words, EditedLineTest,
    ::testing::Values(
        EditCase{"PreviousFromTheEnd", keys("ab cd  ef", key::ctrl_left, "X"), "ab cd  Xf"},
        EditCase{"PreviousTwice", keys("ab cd  ef", key::ctrl_left, key::ctrl_left, "X"),
                 "ab Xd  ef"},
        EditCase{"PreviousFromInsideAWord", keys("abcd", key::left, key::ctrl('B'), "X"), "Xbcd"},
        EditCase{"PreviousStopsAtZero", keys("  ab", key::home, key::right, key::ctrl('B'), "X"),
                 "X ab"},
        EditCase{"NextFromZero", keys("ab cd  ef", key::home, key::ctrl_right, "X"), "ab Xd  ef"},
        EditCase{"NextTwice", keys("ab cd  ef", key::home, key::ctrl_right, key::ctrl('F'), "X"),
                 "ab cd  Xf"},
        EditCase{"NextRunsToTheEnd",
                 keys("ab cd", key::home, key::ctrl_right, key::ctrl_right, "X"), "ab cdX"},
        EditCase{"OnlyAsciiLettersAndDigitsMakeWords",
                 keys("a\xe9_b9", key::home, key::ctrl_right, "X"), "a\xe9_X9"},
        EditCase{"EveryDigitMakesAWord", keys("1 0 2", key::home, key::ctrl('F'), "9"), "1 9 2"},
        // Each of the single characters is a word: six Ctrl+Right stop on the last one.
        EditCase{"TheFirstAndLastLettersAndDigitsMakeWords",
                 keys("-A-Z-a-z-0-9", key::home, key::ctrl_right, key::ctrl_right, key::ctrl_right,
                      key::ctrl_right, key::ctrl_right, key::ctrl_right, "#"),
                 "-A-Z-a-z-0-#"},
        EditCase{"ZeroStartsThePreviousWord", keys("1 0", key::ctrl('B'), "9"), "1 9"}),
    case_name<EditCase>);

// The edit line while the entry waits for its next key: the row from the first typed column,
// the cell under the entry cursor read through its inversion (overwrite mode), and the cursor's
// column. A deletion shows at once, not only when Enter rewrites the line.
struct ShownLine {
  std::string text;
  // 0 when the text cursor is on another row; no cell has that column, so none is read as
  // inverted.
  int cursor_column;
  bool operator==(const ShownLine&) const = default;
};

void PrintTo(const ShownLine& shown, std::ostream* out) {
  *out << '"' << shown.text << "\" with the cursor in column " << shown.cursor_column;
}

// Reads the cells back by trying codes 32 to 126 until one matches; the space is tried first, so a
// blank cell reads as a space. The cell under the cursor is tried with the whole cell inverted, as
// overwrite mode draws it. A cell that matches nothing gives '\0'.
ShownLine line_as_it_waits(int row, int first, int last) {
  const DisplayState& state = display_state();
  ShownLine shown{"", state.cursor_row == row ? state.cursor_column : 0};
  for (int column = first; column <= last; ++column) {
    char read = '\0';
    const int inverted_from = column == shown.cursor_column ? 0 : cell_height;
    for (int code = ' '; code < 127 && read == '\0'; ++code) {
      if (cell_shows(row, column, static_cast<unsigned char>(code), inverted_from)) {
        read = static_cast<char>(code);
      }
    }
    shown.text += read;
  }
  return shown;
}

struct ShownCase {
  const char* name;
  std::vector<KeyEvent> keys;
  ShownLine shown;
};

void PrintTo(const ShownCase& shown, std::ostream* out) {
  *out << shown.name;
}

class ShownLineTest : public LineEntryTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownLineTest, TheEditLineShowsTheChangeAtTheNextWait) {
  press_all(test.keyboard, GetParam().keys);
  std::optional<ShownLine> shown;
  // The look is queued behind the edit keys and ahead of Enter, so it sees the line before Enter
  // rewrites it. Columns 55 to 62 give the eight characters each expected text has.
  test.keyboard.then([&shown] { shown = line_as_it_waits(16, 55, 62); });
  test.keyboard.press(key::enter);
  enter_line(frequency_prompt);
  ASSERT_TRUE(shown);
  EXPECT_EQ(*shown, GetParam().shown);
}

// The expected column is 55 plus the index of the cursor. BackspaceInTheMiddle: 123, Left to index
// 2, Backspace removes the 2 and steps to index 1, so the line shows 13 with the cursor in 56.
INSTANTIATE_TEST_SUITE_P(
    Deletions, ShownLineTest,
    ::testing::Values(
        ShownCase{"BackspaceAtTheEnd", keys("12", key::backspace), {"1       ", 56}},
        ShownCase{"BackspaceInTheMiddle", keys("123", key::left, key::backspace), {"13      ", 56}},
        ShownCase{"BackspaceAtZero", keys("12", key::home, key::backspace), {"2       ", 55}},
        ShownCase{"DelInTheMiddle", keys("abc", key::home, key::right, key::del), {"ac      ", 56}},
        ShownCase{"CtrlEndErasesToTheEnd",
                  keys("abcd", key::left, key::left, key::ctrl_end),
                  {"ab      ", 57}},
        ShownCase{"EscErasesAll", keys("abc", key::escape), {"        ", 55}}),
    case_name<ShownCase>);

struct RefusedCase {
  const char* name;
  const char* line;
};

class RefusedLineTest : public LineEntryTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLineTest, AsksAgain) {
  // Both entries run in one call: the first line is refused, and the 7 typed ahead for the second
  // prompt is what comes back.
  test.keyboard.type(GetParam().line);
  test.keyboard.type("\r7\r");
  EXPECT_EQ(enter_line(frequency_prompt), "7");
  EXPECT_EQ(test.output.bytes_written, std::string(frequency_prompt) + "? " + GetParam().line +
                                           "\r\n\r\nRedo from start\r\n" +
                                           std::string(frequency_prompt) + "? 7\r\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, RefusedLineTest,
                         ::testing::Values(RefusedCase{"Comma", "1,5"},
                                           RefusedCase{"TrailingComma", "15,"},
                                           RefusedCase{"TextAfterTheClosingQuote", "\"15\"0"},
                                           RefusedCase{"CommaAfterTheClosingQuote", "\"15\" ,"}),
                         case_name<RefusedCase>);

// Enter leaves row 16 for 17, the empty line passes over 17, the message lands on 18 and the
// prompt on 19. MARK must survive because its row is passed without being written. The second
// prompt begins in column 1, so its question mark is in 27.
TEST_F(LineEntryTest, ReaskWritesTheMessageOnTheSecondRowBelowAndThePromptBelowIt) {
  write_at(17, 1, "MARK");
  test.keyboard.type("1,5\r7\r");
  EXPECT_EQ(enter_line(frequency_prompt), "7");
  EXPECT_EQ(screen_text(17, 1, 5), "MARK ");
  EXPECT_EQ(screen_text(18, 1, 16), "Redo from start ");
  EXPECT_EQ(screen_text(19, 1, 26), frequency_prompt);
  EXPECT_EQ(screen_text(19, 27, 30), "? 7 ");
  EXPECT_EQ(get_cursor().row, 20);
  EXPECT_EQ(get_cursor().column, 1);
}

TEST_F(LineEntryTest, KeysTheEditorCannotUseRingTheBellAndFunctionKeysAreSilent) {
  struct Case {
    KeyEvent event;
    int rings;
  };
  // The plain F1, F10, F11 and F12 are silent, yet the shifted F1 and F11 count as unusable and
  // ring.
  const Case cases[] = {
      {key::ctrl('G'), 1},
      {key::ctrl('L'), 1},
      {key::ctrl_6, 1},
      {key::ctrl_minus, 1},
      {key::up, 1},
      {key::down, 1},
      {key::ctrl_page_down, 1},
      {key::ctrl_home, 1},
      {key::page_up, 1},
      {key::page_down, 1},
      {key::alt('Q'), 1},
      {KeyEvent::extended(key::alt_1_code), 1},
      {key::shift_tab, 1},
      {key::ctrl_2, 1},
      {key::ctrl_page_up, 1},
      {KeyEvent::extended(key::shift_f1_code), 1},
      {KeyEvent::extended(key::shift_f11_code), 1},
      {key::f1, 0},
      {key::f10, 0},
      {key::f11, 0},
      {key::f12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event.code));
    restart();
    // The key under test stands between a and b: the result ab shows that it neither typed
    // anything nor moved the cursor.
    press_all(test.keyboard, keys("a", c.event, "b", key::enter));
    EXPECT_EQ(enter_line(frequency_prompt), "ab");
    EXPECT_EQ(test.bell.rings, c.rings);
    EXPECT_EQ(screen_text(16, 55, 57), "ab ");
  }
}

TEST_F(LineEntryTest, TheTwoHundredFiftyFifthCharacterFitsTheNextRingsTheBell) {
  ScriptedKeys keyboard;
  use(keyboard);
  keyboard.type_one_by_one(std::string(255, 'a'));
  keyboard.type_one_by_one("b");
  press_all(keyboard, keys(key::right, key::enter));
  EXPECT_EQ(enter_line(frequency_prompt), std::string(255, 'a'));
  // One ring is for the b, the other for Right, which at the end of the text types a blank and
  // finds no room for it.
  EXPECT_EQ(test.bell.rings, 2);
  // 26 characters on the prompt's row and 80 on each of the next three: the last is in 69.
  EXPECT_EQ(screen_text(19, 68, 71), "aa  ");
}

TEST_F(LineEntryTest, ABatchThatWouldPassTheLimitIsRefusedWhole) {
  struct Case {
    const char* name;
    std::size_t placed_before;
    const char* batch;
    std::size_t expected_length;
  };
  // 250 + 5 is exactly 255 and goes in; 250 + 6 would be 256, and none of the six is placed, so
  // the length stays 250 instead of reaching 255.
  const Case cases[] = {
      {"fits exactly", 250, "bcdef", 255},
      {"one too many", 250, "bcdefg", 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ScriptedKeys keyboard;
    use(keyboard);
    keyboard.type_one_by_one(std::string(c.placed_before, 'a'));
    keyboard.type(c.batch);
    press_all(keyboard, keys(key::pause, key::enter));
    EXPECT_EQ(enter_line(frequency_prompt).size(), c.expected_length);
    EXPECT_EQ(test.bell.rings, c.expected_length == 255 ? 0 : 1);
  }
}

TEST_F(LineEntryTest, KeysTypedAheadGatherInBatchesOfSixteen) {
  // Every key waits, so 256 characters come as sixteen batches of sixteen; the last one would
  // pass the limit.
  test.keyboard.type(std::string(256, 'a'));
  test.keyboard.press(key::enter);
  // Fifteen full batches give 240; the sixteenth is refused with a single ring, even though 15
  // more characters would have fitted.
  EXPECT_EQ(enter_line(frequency_prompt), std::string(240, 'a'));
  EXPECT_EQ(test.bell.rings, 1);
}

TEST_F(LineEntryTest, RightAtTheEndOfAFullLineRingsTheBell) {
  test.keyboard.type(std::string(255, 'a'));
  press_all(test.keyboard, keys(key::right, key::enter));
  EXPECT_EQ(enter_line(frequency_prompt), std::string(255, 'a'));
  EXPECT_EQ(test.bell.rings, 1);
}

TEST_F(LineEntryTest, InsertModeShowsTheLowerHalfCursorUntilAKeySwitchesItOff) {
  struct Case {
    KeyEvent event;
    // Whether insert mode is still on at the wait after the key. Keys that move or erase to the
    // end or erase all switch it off, as do Ins and Ctrl+R, and so does Ctrl+J, which changes no
    // text. Backspace, Del, Tab, Ctrl+T, F1, Up and Ctrl+G keep it.
    bool insert_after;
  };
  const Case cases[] = {
      {key::left, false},
      {key::right, false},
      {key::home, false},
      {key::end, false},
      {key::ctrl_left, false},
      {key::ctrl_right, false},
      {key::ctrl_end, false},
      {key::escape, false},
      {key::ctrl('U'), false},
      {key::ctrl('J'), false},
      {key::ctrl_right_bracket, false},
      {key::ctrl_backslash, false},
      {key::ctrl('K'), false},
      {key::ctrl('N'), false},
      {key::ctrl('B'), false},
      {key::ctrl('F'), false},
      {key::ctrl('E'), false},
      {key::ins, false},
      {key::ctrl('R'), false},
      {key::backspace, true},
      {key::del, true},
      {key::tab, true},
      {key::ctrl('T'), true},
      {key::f1, true},
      {key::up, true},
      {key::ctrl('G'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.event.kind) << " " << static_cast<int>(c.event.code));
    restart();
    WatchingKeys keyboard;
    use(keyboard);
    // Blanks only, so that the entry cursor always stands on a blank cell.
    press_all(keyboard, keys("    ", key::ins, c.event, key::enter));
    EXPECT_EQ(enter_line(frequency_prompt), "");
    // The waits come before the first blank, after Ins and after the key under test. Ins was
    // already picked up while the blanks were gathered into a batch, so reading it needs no wait.
    ASSERT_EQ(keyboard.shapes.size(), 3u);
    EXPECT_EQ(keyboard.shapes[0], CursorShape::whole);
    EXPECT_EQ(keyboard.shapes[1], CursorShape::lower_half);
    EXPECT_EQ(keyboard.shapes[2], c.insert_after ? CursorShape::lower_half : CursorShape::whole);
  }
}

TEST_F(LineEntryTest, ControlCharactersShowAsTheirGlyphs) {
  test.keyboard.type("\x01\x1a\r");
  EXPECT_EQ(enter_line(frequency_prompt), "\x01\x1a");
  EXPECT_TRUE(cell_shows(16, 55, 1));
  EXPECT_TRUE(cell_shows(16, 56, 26));
}

TEST_F(LineEntryTest, ShorterTextLeavesBlanksBehind) {
  // Home and Right put the cursor on b, and two Del take b and c. Four characters remain, so
  // columns 59 and 60, which held e and f, must have been blanked.
  press_all(test.keyboard, keys("abcdef", key::home, key::right, key::del, key::del, key::enter));
  EXPECT_EQ(enter_line(frequency_prompt), "adef");
  EXPECT_EQ(screen_text(16, 55, 61), "adef   ");
}

TEST_F(LineEntryTest, InsertedTextIsRewrittenFromTheCursor) {
  press_all(test.keyboard, keys("abcd", key::home, key::right, key::ins, "XY", key::enter));
  EXPECT_EQ(enter_line(frequency_prompt), "aXYbcd");
  EXPECT_EQ(screen_text(16, 55, 61), "aXYbcd ");
}

constexpr const char* thirty = "abcdefghijklmnopqrstuvwxyz0123";

TEST_F(LineEntryTest, TextWrapsPastColumnEightyAndEnterPlacesTheOutputBelowTheCursor) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> moves;
    int output_row;
  };
  // The thirty characters fill columns 55 to 80 and the first four of row 17. Output goes to the
  // row below the cursor, not below the text: at the end the cursor is on 17, which gives 18. Home
  // or five Left (index 25, column 80) put it on 16, so output starts on 17, where 0123 still
  // stands.
  const Case cases[] = {
      {"at the end", {}, 18},
      {"back on the prompt's row", {key::home}, 17},
      {"back on the prompt's row, last column",
       {key::left, key::left, key::left, key::left, key::left},
       17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    test.keyboard.type(thirty);
    press_all(test.keyboard, c.moves);
    test.keyboard.press(key::enter);
    EXPECT_EQ(enter_line(frequency_prompt), thirty);
    EXPECT_EQ(screen_text(16, 55, 80), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(screen_text(17, 1, 5), "0123 ");
    EXPECT_EQ(get_cursor().row, c.output_row);
    EXPECT_EQ(get_cursor().column, 1);
  }
}

TEST_F(LineEntryTest, CursorAfterColumnEightyRestsOnABlankInColumnOneBelow) {
  write_at(17, 1, "MM");
  WatchingKeys keyboard;
  use(keyboard);
  // The 26 characters fill the row up to column 80. Left goes back onto that column and Right
  // steps over the edge to row 17, column 1, where the blank under the cursor takes the place of
  // the first M.
  press_all(keyboard, keys(std::string(26, 'a'), key::left, key::right, key::enter));
  EXPECT_EQ(enter_line(frequency_prompt), std::string(26, 'a'));
  EXPECT_EQ(screen_text(17, 1, 2), " M");
  // The waits: before typing, then after Left and after Right (the batch took no wait).
  ASSERT_EQ(keyboard.cursors.size(), 3u);
  EXPECT_EQ(keyboard.cursors[2], (std::pair{17, 1}));
  EXPECT_EQ(keyboard.shapes[2], CursorShape::whole);
  EXPECT_EQ(get_cursor().row, 18);
}

TEST_F(LineEntryTest, PromptEndingInColumnEightyStartsTypingOnTheNextRow) {
  write_at(17, 1, "MM");
  // 52 characters from column 27: the question mark in 79, the blank in 80.
  const std::string prompt(52, 'p');
  test.keyboard.type("5\r");
  EXPECT_EQ(enter_line(prompt), "5");
  EXPECT_EQ(screen_text(16, 79, 80), "? ");
  // The next row holds the typing and what was there before, nothing else.
  EXPECT_EQ(screen_text(17, 1, 80), "5M" + std::string(78, ' '));
  EXPECT_EQ(get_cursor().row, 18);
  // Going on to the next row is no line end of the text.
  EXPECT_EQ(test.output.bytes_written, prompt + "? 5\r\n");

  // Enter at once leaves the blank that stands in column 1.
  restart();
  write_at(17, 1, "MM");
  test.keyboard.type("\r");
  EXPECT_EQ(enter_line(prompt), "");
  EXPECT_EQ(screen_text(17, 1, 2), " M");

  // One character shorter, the blank is in column 79 and typing starts in column 80.
  restart();
  test.keyboard.type("5\r");
  EXPECT_EQ(enter_line(prompt.substr(1)), "5");
  EXPECT_EQ(screen_text(16, 78, 80), "? 5");
}

TEST_F(LineEntryTest, TextOnTheBottomRowScrollsAndItsStartMovesUp) {
  set_cursor(24, 27);
  // Thirty characters from column 55 of row 24 need a second row, so the window scrolls by one and
  // the start of the text moves to row 23. Home and Del must work from that moved start: 26 of the
  // 29 characters left stand on row 23 and 123 on row 24.
  press_all(test.keyboard, keys(thirty, key::home, key::del, key::enter));
  EXPECT_EQ(enter_line(frequency_prompt), std::string(thirty).substr(1));
  EXPECT_EQ(screen_text(23, 27, 52), frequency_prompt);
  EXPECT_EQ(screen_text(23, 53, 80), "? bcdefghijklmnopqrstuvwxyz0");
  EXPECT_EQ(screen_text(24, 1, 4), "123 ");
  EXPECT_EQ(get_cursor().row, 24);
  EXPECT_EQ(get_cursor().column, 1);
}

TEST_F(LineEntryTest, CtrlTSwitchesTheFunctionKeyLineAcrossEntries) {
  // Each key has eight columns, so key 1 stands at index 0 and key 9 at 64. The number 10 has two
  // digits and is put in at 72 on its own.
  std::string key_numbers(80, ' ');
  for (int key = 1; key <= 9; ++key)
    key_numbers[static_cast<std::size_t>(8 * (key - 1))] = static_cast<char>('0' + key);
  key_numbers.replace(72, 2, "10");

  set_colours(12);
  press_all(test.keyboard, keys(key::ctrl('T'), key::enter));
  enter_line(frequency_prompt);
  EXPECT_TRUE(function_key_line_is_on());
  EXPECT_EQ(screen_text(25, 1, 80), key_numbers);

  // The second entry starts from the usual place without restart(), because the state of the
  // function key line has to last from one entry to the next.
  set_cursor(16, 27);
  press_all(test.keyboard, keys(key::ctrl('T'), key::enter));
  enter_line(frequency_prompt);
  EXPECT_FALSE(function_key_line_is_on());
  EXPECT_EQ(screen_text(25, 1, 80), std::string(80, ' '));
}

TEST_F(LineEntryTest, TheEndOfRedirectedInputEndsTheEntryWithError62) {
  // No Enter follows, so after 12 the entry waits on an empty queue, and that ends the run.
  test.keyboard.type("12");
  EXPECT_EQ(expect_run_end([] { enter_line(frequency_prompt); }).error_code,
            error::input_past_end_of_file);
}

// A window that is closed once its keys have been taken.
class KeysThenClosedWindow : public ScriptedKeys {
 public:
  using ScriptedKeys::ScriptedKeys;
  // Keys still in the queue come before the closing; once it is empty, even a look that would not
  // wait reports the closed window.
  Take take(bool wait, KeyEvent& event) override {
    return queue.empty() ? Take::quit : ScriptedKeys::take(wait, event);
  }
};

// However the entry ends, the transcript holds its whole text once, where the cursor's row
// ends; what follows comes after it.
TEST_F(LineEntryTest, TheEnteredTextReachesTheTranscriptOnceHoweverTheEntryEnds) {
  const std::string prompt = std::string(frequency_prompt) + "? ";
  // Home stands in each case so that the cursor is on the first character when the entry ends, and
  // the transcript must still hold all of 123. The break puts its mark right behind the text, the
  // end of the input starts a new line for its report, and the closed window adds nothing, not
  // even a line end.
  const struct {
    const char* how;
    std::vector<KeyEvent> keys;
    bool window_closes;
    std::string transcript_start;
  } cases[] = {
      {"Enter", keys("123", key::home, key::enter), false, prompt + "123\r\n"},
      {"the break", keys("123", key::home, key::ctrl('C')), false, prompt + "123*Break*"},
      {"the end of the input", keys("123", key::home), false,
       prompt + "123\r\nInput past end of file in module VEZ "},
      {"the closed window", keys("123", key::home), true, prompt + "123"},
  };
  for (const auto& c : cases) {
    restart();
    KeysThenClosedWindow closing;
    if (c.window_closes) use(closing);
    press_all(c.window_closes ? closing : test.keyboard, c.keys);
    try {
      enter_line(frequency_prompt);
    } catch (const RunEnded&) {
    }
    const std::string& transcript = test.output.bytes_written;
    // Only the start is compared, because the error report goes on after the part given in the
    // table.
    EXPECT_EQ(transcript.substr(0, c.transcript_start.size()), c.transcript_start) << c.how << "\n"
                                                                                   << transcript;
    if (c.window_closes) {
      EXPECT_EQ(transcript, c.transcript_start) << c.how;
    }
  }
}

}  // namespace
