/*
 * Checks text output at two levels: print_item, write_text and end_line, which also feed the
 * transcript, and the cell operations beneath them, which do not. Text sits in a grid of 80 by 25
 * cells, each 8 pixels wide and 14 high; rows 1 to 24 scroll, while row 25 stays put and can hold
 * the function key line. Filling column 80 leaves the cursor at column 81, and the line ends only
 * when something more is written, a rule that many cases here turn on. Tests compare pixels,
 * cursor and transcript, since each can go wrong alone.
 */
#include <cstring>

#include "devices/offscreen_presenter.h"
#include "display/circle.h"
#include "display/function_key_line.h"
#include "display/screen_mode.h"
#include "display/shapes.h"
#include "display/text_cells.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "display_test.h"

namespace {

// Starts tests in mode 9 on page 1. A test that calls restart_run has to set the mode again before
// it writes.
class TextOutputTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    set_screen_mode(9, 1, 1);
  }

  // Rows 1 to 25 each hold a different letter in every column, so that any move shows.
  static void fill_every_row() {
    // Row 1 gets 'A' and row 25 gets 'Y'. put_glyph leaves the cursor and the transcript alone, so
    // filling does not disturb what a test measures.
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column)
        put_glyph(row, column, static_cast<unsigned char>('A' + row - 1));
  }

  // Every pixel of the active page set, and no two neighbours alike across or down, so that a
  // row or a cell moved or blanked a few pixels off its place shows where glyphs leave blanks.
  static void fill_every_pixel() {
    Page& page = display_record().pages[display_record().active_page];
    // The values run from 1 to 15, never the blank 0. A step across adds 7 and a step down adds 3
    // modulo 15, so neighbours differ; a shift by one text row adds 42, which is 12 modulo 15, and
    // shows as well.
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x)
        page[static_cast<std::size_t>(y * 640 + x)] =
            static_cast<std::uint8_t>(1 + (7 * x + 3 * y) % 15);
  }

  // Positions are pixel rows counted from 0, not text rows: text row 25 starts at 24 * 14 = 336. A
  // page holds one byte per pixel, so the comparison covers full 640-byte rows.
  static bool rows_equal(const Page& page, int first_y, const Page& other, int other_first_y,
                         int pixel_rows) {
    return std::memcmp(page.data() + first_y * 640, other.data() + other_first_y * 640,
                       static_cast<std::size_t>(pixel_rows * 640)) == 0;
  }

  static bool row_blank(int page, int row) {
    // Text rows count from 1, so row 24 covers pixel rows 322 to 335.
    for (int y = (row - 1) * 14; y < row * 14; ++y)
      for (int x = 0; x < 640; ++x)
        if (pixel(page, x, y) != 0) return false;
    return true;
  }
};

TEST_F(TextOutputTest, GlyphReplacesTheWholeCellIncludingDrawings) {
  // A line in attribute 6 through row 1, column 2, and a glyph of another colour beneath it.
  set_colours(4);
  write_text("  ");
  // Both points share y = 7, so the box collapses into one line across the screen, through the
  // middle of text row 1.
  set_first_point(0, 7);
  set_second_point(639, 7);
  draw_box_outline(6);
  set_cursor(1, 2);
  set_colours(12);
  write_text("T");
  EXPECT_TRUE(cell_shows(1, 1, 2, 'T', 12));
  // Column 2 covers x = 8 to 15, so x = 7 and x = 16 are the nearest pixels the glyph must not
  // touch.
  EXPECT_EQ(pixel(1, 7, 7), 6);              // the line outside the cell stays
  EXPECT_EQ(pixel(1, 16, 7), 6);             // on both sides
  EXPECT_EQ(count_pixels(0, 0), page_size);  // the other page is not drawn on
  expect_cursor(1, 3);
}

TEST_F(TextOutputTest, EightyCharactersAtColumnOneFillTheRowWithoutEndingIt) {
  const std::string row(80, 'x');
  print_item(row);
  expect_cursor(1, 81);
  EXPECT_EQ(row_text(1, 1, 15), row);
  // The full row has not ended its line yet, so this gives one line end and not an empty row after
  // it.
  end_line();
  expect_cursor(2, 1);
  EXPECT_EQ(transcript(), row + "\r\n");

  restart_run();
  set_screen_mode(9, 1, 1);
  print_item(row);
  // Here the pending line end is carried out by the next character, and the transcript gets its
  // "\r\n" at that moment, before the "y".
  write_text("y");
  EXPECT_TRUE(cell_shows(1, 2, 1, 'y', 15));
  expect_cursor(2, 2);
  EXPECT_EQ(transcript(), row + "\r\ny");
}

TEST_F(TextOutputTest, PrintItemEndsTheLineOnlyWhenTheTextDoesNotFit) {
  struct Case {
    int column;
    std::string text;
    int row_after, column_after;
    std::string transcript;
  };
  // Ten characters from column 71 end exactly in column 80 and fit; from column 72 they would need
  // column 81, so the line ends first. The 85 characters start in column 1, where an early line
  // end would gain nothing: they fill the row, wrap and leave five on the next.
  const Case cases[] = {
      {71, "0123456789", 3, 81, "0123456789"},
      {72, "0123456789", 4, 11, "\r\n0123456789"},
      {80, "", 3, 80, ""},
      {80, "z", 3, 81, "z"},
      {79, "yz!", 4, 4, "\r\nyz!"},
      {1, std::string(85, 'w'), 4, 6, std::string(80, 'w') + "\r\nwwwww"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transcript);
    restart_run();
    set_screen_mode(9, 1, 1);
    set_cursor(3, c.column);
    print_item(c.text);
    expect_cursor(c.row_after, c.column_after);
    EXPECT_EQ(transcript(), c.transcript);
  }
}

TEST_F(TextOutputTest, FitRuleWritesFromColumnOneOfTheNextRow) {
  set_cursor(3, 72);
  print_item("0123456789");
  EXPECT_EQ(row_text(1, 4, 15, 1, 10), "0123456789");
  EXPECT_TRUE(row_blank(1, 3));
}

TEST_F(TextOutputTest, LineEndOnRows24And25ScrollsTheWindowAndKeepsRow25) {
  for (const int row : {24, 25}) {
    SCOPED_TRACE(row);
    restart_run();
    set_screen_mode(9, 1, 1);
    fill_every_pixel();
    const auto before = snapshot();
    set_cursor(row, 40);
    end_line();
    const Page& page = state().pages[1];
    // The 23 rows from row 2 to row 24 move up by 14 pixels, drawings included. Row 25 stays in
    // place even when the cursor stood on it, and the cursor goes to row 24.
    EXPECT_TRUE(rows_equal(page, 0, before->pages[1], 14, 23 * 14));
    EXPECT_TRUE(row_blank(1, 24));
    EXPECT_TRUE(rows_equal(page, 336, before->pages[1], 336, 14));
    EXPECT_TRUE(state().pages[0] == before->pages[0]);
    expect_cursor(24, 1);
    EXPECT_EQ(transcript(), "\r\n");
  }
}

TEST_F(TextOutputTest, LineEndAboveTheBottomMovesDownWithoutScrolling) {
  fill_every_row();
  const auto before = snapshot();
  set_cursor(23, 5);
  end_line();
  expect_cursor(24, 1);
  EXPECT_TRUE(state().pages == before->pages);
}

TEST_F(TextOutputTest, GlyphPastTheLastRowScrollsTheDrawingsWithTheText) {
  // The line at y = 30 lies in text row 3, and one scroll must carry it to y = 16.
  set_first_point(0, 30);
  set_second_point(639, 30);
  draw_box_outline(-1);
  set_cursor(24, 80);
  // The 'a' still fits in column 80; it is the 'b' that ends the line and scrolls, taking the 'a'
  // up to row 23.
  write_text("ab");
  EXPECT_EQ(pixel(1, 100, 16), 15);  // the line moved up one row
  EXPECT_EQ(pixel(1, 100, 30), 0);
  EXPECT_TRUE(cell_shows(1, 23, 80, 'a', 15));
  EXPECT_TRUE(cell_shows(1, 24, 1, 'b', 15));
  expect_cursor(24, 2);
}

TEST_F(TextOutputTest, CursorRowsAndColumnsOutsideTheGridAreRefused) {
  set_cursor(25, 1);
  expect_cursor(25, 1);
  // An omitted row or column keeps its current value.
  set_cursor({}, 80);
  expect_cursor(25, 80);
  set_cursor(3);
  expect_cursor(3, 80);

  // Column 300 would become 44, a valid column, if it were cut to a byte before the check. Column
  // 81 is refused too, although writing can leave the cursor there.
  const std::pair<std::optional<int>, std::optional<int>> refused[] = {
      {0, 5}, {26, 1}, {1, 81}, {1, 0}, {256, 1}, {-1, {}}, {{}, 300}, {{}, -5}};
  for (const auto& [row, column] : refused) {
    restart_run();
    set_screen_mode(9, 1, 1);
    set_cursor(4, 6);
    // clang 14 cannot capture structured bindings: they are copied into the lambda.
    expect_refused([&, row = row, column = column] { set_cursor(row, column); });
  }
}

TEST_F(TextOutputTest, RowTwentyFiveBelongsToTheFunctionKeyLineWhileItIsOn) {
  switch_function_key_line_over();
  ASSERT_TRUE(function_key_line_is_on());
  set_cursor(24, 1);
  // The end of the run switches the line off, so only the cursor can show that nothing moved.
  EXPECT_EQ(expect_run_end([] { set_cursor(25, 1); }).error_code, error::illegal_function_call);
  expect_cursor(24, 1);
}

TEST_F(TextOutputTest, ClearingRedrawsTheFunctionKeyLine) {
  switch_function_key_line_over();
  set_cursor(10, 10);
  write_text("text");
  clear_screen();
  EXPECT_TRUE(cell_shows(1, 25, 1, '1', 15));
  // The keys stand eight columns apart, so the tenth starts at 1 + 9 * 8 = 73 and its number takes
  // two cells.
  EXPECT_TRUE(cell_shows(1, 25, 73, '1', 15));
  EXPECT_TRUE(cell_shows(1, 25, 74, '0', 15));
  EXPECT_TRUE(row_blank(1, 10));
  expect_cursor(1, 1);
}

TEST_F(TextOutputTest, ClearingBlanksTheActivePageOnly) {
  write_text("one");
  set_screen_mode(9, 0, 0);
  write_text("zero");
  set_first_point(1, 2);
  draw_circle(5, -1);
  clear_screen();
  EXPECT_EQ(count_pixels(0, 0), page_size);
  EXPECT_EQ(row_text(1, 1, 15, 1, 3), "one");
  expect_cursor(1, 1);
  EXPECT_EQ(state().last_point.x, 320);
  EXPECT_EQ(state().last_point.y, 175);
  // Clearing adds nothing to the transcript and takes nothing back from it.
  EXPECT_EQ(transcript(), "onezero");
}

TEST_F(TextOutputTest, TabWritesBlanksToTheNextStop) {
  struct Case {
    int column;
    int column_after;
    std::string transcript;
  };
  // Stops lie at columns 9, 17 and so on, each eight apart. The stop after 73 is 81, so a tab from
  // column 76 fills the row with five blanks and leaves the line end pending.
  const Case cases[] = {
      {1, 9, "        "}, {8, 9, " "}, {9, 17, "        "}, {76, 81, "     "}, {80, 81, " "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    restart_run();
    set_screen_mode(9, 1, 1);
    fill_every_row();
    set_cursor(5, c.column);
    write_text("\t");
    expect_cursor(5, c.column_after);
    for (int column = c.column; column < c.column_after; ++column)
      EXPECT_TRUE(cell_shows(1, 5, column, ' ', 15));
    // The letter at the stop itself must survive. Column 81 has no cell to look at.
    if (c.column_after <= 80) {
      EXPECT_TRUE(cell_shows(1, 5, c.column_after, 'E', 15));
    }
    EXPECT_EQ(transcript(), c.transcript);
  }
}

TEST_F(TextOutputTest, TabInAFullRowStartsTheNextRow) {
  set_cursor(5, 80);
  // The 'x' leaves the cursor at column 81, so the tab first ends the line and then counts its
  // stop from column 1 of row 6.
  write_text("x\t");
  expect_cursor(6, 9);
  EXPECT_EQ(transcript(), "x\r\n        ");
}

TEST_F(TextOutputTest, CursorControlCodes) {
  struct Case {
    char code;
    int row, column;
    int row_after, column_after;
  };
  // The codes go home, right, left, up and down in turn. Left and right cross between rows, as
  // from 7, 80 to 8, 1, but nothing scrolls: at the end of row 24 the cursor stays or returns to
  // column 80. On row 25 the four arrow codes tried here have no effect.
  const Case cases[] = {
      {'\x0B', 7, 30, 1, 1},    {'\x1C', 7, 30, 7, 31},   {'\x1C', 7, 80, 8, 1},
      {'\x1C', 24, 80, 24, 80}, {'\x1C', 25, 80, 25, 80}, {'\x1C', 7, 81, 8, 1},
      {'\x1C', 24, 81, 24, 80}, {'\x1D', 7, 30, 7, 29},   {'\x1D', 7, 1, 6, 80},
      {'\x1D', 1, 1, 1, 1},     {'\x1D', 25, 1, 25, 1},   {'\x1D', 7, 81, 7, 80},
      {'\x1E', 7, 30, 6, 30},   {'\x1E', 1, 30, 1, 30},   {'\x1E', 25, 30, 25, 30},
      {'\x1F', 7, 30, 8, 30},   {'\x1F', 24, 30, 24, 30}, {'\x1F', 25, 30, 25, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.code) << " at " << c.row << ", " << c.column);
    restart_run();
    set_screen_mode(9, 1, 1);
    fill_every_row();
    const auto before = snapshot();
    // place_cursor accepts column 81, which set_cursor refuses, so the pending line end can be set
    // up directly.
    place_cursor(c.row, c.column);
    write_text(std::string(1, c.code));
    expect_cursor(c.row_after, c.column_after);
    EXPECT_TRUE(state().pages == before->pages);
    EXPECT_EQ(transcript(), "");
  }
}

TEST_F(TextOutputTest, LineEndCodesAndBell) {
  set_cursor(3, 5);
  // A lone "\r" and a lone "\n" each end the line, and each goes to the transcript as "\r\n". The
  // bell moves no cursor, so it stays just after the 'c'.
  write_text("a\rb\nc\a");
  EXPECT_TRUE(cell_shows(1, 3, 5, 'a', 15));
  EXPECT_TRUE(cell_shows(1, 4, 1, 'b', 15));
  EXPECT_TRUE(cell_shows(1, 5, 1, 'c', 15));
  expect_cursor(5, 2);
  EXPECT_EQ(test.bell.rings, 1);
  EXPECT_EQ(transcript(), "a\r\nb\r\nc\a");
}

TEST_F(TextOutputTest, FormFeedClearsTheWindowAndRedrawsOrBlanksRowTwentyFive) {
  for (const bool key_line : {false, true}) {
    SCOPED_TRACE(key_line);
    restart_run();
    set_screen_mode(9, 1, 1);
    // Row 25 holds letters before the key line is switched on, so both outcomes require the form
    // feed to have dealt with that row.
    fill_every_row();
    if (key_line) switch_function_key_line_over();
    set_cursor(9, 9);
    write_text("\f");
    expect_cursor(1, 1);
    for (int row = 1; row <= 24; ++row) EXPECT_TRUE(row_blank(1, row)) << row;
    EXPECT_EQ(row_blank(1, 25), !key_line);
    if (key_line) {
      EXPECT_TRUE(cell_shows(1, 25, 9, '2', 15));
    }
    EXPECT_EQ(transcript(), "");
  }
}

// Every code's glyph, each pixel of its cell from its font rows: the rightmost column of the
// box-drawing and block characters as well as the leftmost.
TEST_F(TextOutputTest, EveryCodeIsDrawnPixelForPixelFromItsGlyph) {
  set_colours(12);
  // Codes are laid out 80 to a row, code 255 landing at row 4, column 16. put_glyph is needed
  // because write_text would act on the control codes. Drawing them all before checking also shows
  // a glyph that spills into a cell drawn earlier.
  for (int code = 0; code < 256; ++code)
    put_glyph(1 + code / 80, 1 + code % 80, static_cast<unsigned char>(code));
  for (int code = 0; code < 256; ++code) {
    EXPECT_TRUE(cell_shows(1, 1 + code / 80, 1 + code % 80, static_cast<unsigned char>(code), 12))
        << "code " << code;
  }
}

TEST_F(TextOutputTest, OtherCodesBelowThirtyTwoAreGlyphs) {
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end.
  write_text(std::string("\x00\x01\x08\x1B", 4));
  EXPECT_TRUE(cell_shows(1, 1, 1, 0, 15));
  EXPECT_TRUE(cell_shows(1, 1, 2, 1, 15));
  EXPECT_TRUE(cell_shows(1, 1, 3, 8, 15));
  EXPECT_TRUE(cell_shows(1, 1, 4, 27, 15));
  EXPECT_FALSE(cell_shows(1, 1, 2, ' ', 15));
  expect_cursor(1, 5);
  EXPECT_EQ(transcript(), std::string("\x00\x01\x08\x1B", 4));
}

// Pages in memory that stand for a window a person looks at.
class WindowStandIn : public OffscreenPresenter {
 public:
  // The one difference from the offscreen presenter: it reports that someone sees the page, so a
  // window's rules apply without opening one.
  bool shows_page() override { return true; }
};

// The transcript goes to standard output unless that is the terminal of a person who sees
// the page in a window.
TEST_F(TextOutputTest, TranscriptIsWrittenWhereStandardOutputDoesNotShowThePage) {
  const struct {
    const char* run;
    bool output_console;
    bool page_seen;
    bool transcript;
  } cases[] = {
      {"a window, standard output at its terminal", true, true, false},
      {"a window, standard output redirected", false, true, true},
      {"headless, standard output at a terminal", true, false, true},
      {"headless, standard output redirected", false, false, true},
  };
  for (const auto& c : cases) {
    WindowStandIn window;
    Devices run_devices = test.devices();
    if (c.page_seen) run_devices.presenter = &window;
    test.system.output_console = c.output_console;
    // The output and the bell are shared by the cases, so both are emptied before the new run
    // starts.
    test.output.bytes_written.clear();
    test.bell.rings = 0;
    // The run is reset with its own copy of the devices, after the presenter has been chosen, so
    // that it starts with the right one.
    reset_run(run_devices);
    set_screen_mode(9, 1, 1);
    print_item(std::string(80, 'q'));
    write_text("\t\a\r\n");
    end_line();
    // The 80 characters leave the line end pending, so the tab writes "\r\n" and eight blanks. The
    // "\r", the "\n" and end_line then give one "\r\n" each, which makes three after the bell.
    EXPECT_EQ(transcript(), c.transcript ? std::string(80, 'q') + "\r\n        \a\r\n\r\n\r\n" : "")
        << c.run;
    // The bell rings whether or not a transcript is written.
    EXPECT_EQ(test.bell.rings, 1) << c.run;
  }
}

TEST_F(TextOutputTest, CellOperationsNeverWriteTheTranscript) {
  place_cursor(3, 81);
  write_glyph('g');
  EXPECT_TRUE(cell_shows(1, 4, 1, 'g', 15));
  expect_cursor(4, 2);
  move_to_next_line();
  expect_cursor(5, 1);
  put_glyph(25, 80, 'p');
  EXPECT_TRUE(cell_shows(1, 25, 80, 'p', 15));
  expect_cursor(5, 1);
  // A pending line end on row 25 scrolls the window and continues on row 24, so the 'p' in the
  // fixed row must remain.
  place_cursor(25, 81);
  write_glyph('h');
  EXPECT_TRUE(cell_shows(1, 24, 1, 'h', 15));
  EXPECT_TRUE(cell_shows(1, 25, 80, 'p', 15));
  EXPECT_EQ(transcript(), "");
}

TEST_F(TextOutputTest, InvertingACellTwiceLeavesItAsItWas) {
  set_colours(6);
  put_glyph(2, 2, 'A');
  // The inversion takes the current text colour, whatever it is.
  set_colours(12);
  const auto before = snapshot();
  // With true, only the lower half of the cell is inverted, pixel rows 21 to 27. Each pixel is
  // combined with foreground 12 by exclusive or, so a second call undoes the first as long as the
  // colour has not changed.
  invert_cell(2, 2, true);
  for (int y = 14; y < 28; ++y)
    for (int x = 8; x < 16; ++x) {
      const std::uint8_t was = before->pages[1][static_cast<std::size_t>(y * 640 + x)];
      EXPECT_EQ(pixel(1, x, y), y >= 21 ? was ^ 12 : was) << x << ", " << y;
    }
  invert_cell(2, 2, true);
  EXPECT_TRUE(state().pages == before->pages);
  invert_cell(2, 2, false);
  // Over the whole cell, glyph pixels become 6 ^ 12 = 10 and blank ones 0 ^ 12 = 12.
  EXPECT_TRUE(cell_shows(1, 2, 2, 'A', 6 ^ 12, 12));
}

TEST_F(TextOutputTest, BlankRowAndScrollTouchOnlyTheirRows) {
  fill_every_pixel();
  const auto before = snapshot();
  blank_row(7);
  EXPECT_TRUE(row_blank(1, 7));
  EXPECT_TRUE(rows_equal(state().pages[1], 0, before->pages[1], 0, 6 * 14));
  EXPECT_TRUE(rows_equal(state().pages[1], 7 * 14, before->pages[1], 7 * 14, 18 * 14));
  scroll_text_window();
  EXPECT_TRUE(rows_equal(state().pages[1], 0, before->pages[1], 14, 5 * 14));
  // The blanked row 7 has moved up to row 6, so blank rows scroll like any others, and a second
  // blank row appears at row 24.
  EXPECT_TRUE(row_blank(1, 6));
  EXPECT_TRUE(rows_equal(state().pages[1], 6 * 14, before->pages[1], 7 * 14, 17 * 14));
  EXPECT_TRUE(row_blank(1, 24));
  EXPECT_TRUE(rows_equal(state().pages[1], 24 * 14, before->pages[1], 24 * 14, 14));
}

TEST_F(TextOutputTest, CellOperationsRefuseCellsOutsideTheGrid) {
  expect_refused([] { put_glyph(26, 1, 'a'); });
  restart_run();
  set_screen_mode(9, 1, 1);
  // Column 81 is a cursor position but not a cell: it is refused here, while place_cursor refuses
  // only from 82 on.
  expect_refused([] { invert_cell(1, 81, false); });
  restart_run();
  set_screen_mode(9, 1, 1);
  expect_refused([] { blank_row(0); });
  restart_run();
  set_screen_mode(9, 1, 1);
  expect_refused([] { place_cursor(1, 82); });
}

}  // namespace
