/*
 * Checks where a written single leaves the cursor and which bytes go to the output, both when it
 * fits on its row and when it must move to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculator/number_output.h"
#include "display/screen_mode.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "run_test.h"

namespace {

class WriteSingle : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    set_screen_mode(9, 1, 1);
    // Drops anything the mode change wrote, so each test compares only its own bytes.
    test.output.bytes_written.clear();
  }
};

TEST_F(WriteSingle, LeavesOneBlankBeforeTheTextThatFollows) {
  set_cursor(5, 21);
  write_single(15300.0f);
  EXPECT_EQ(get_cursor().row, 5);
  // Column 21 plus seven: sign blank, five digits, trailing blank.
  EXPECT_EQ(get_cursor().column, 28);
  print_item("Khz was the frequency you entered");
  EXPECT_EQ(test.output.bytes_written, " 15300 Khz was the frequency you entered");
}

TEST_F(WriteSingle, KeepsTheNumberAndItsBlankTogetherOnTheNextRow) {
  // Thirteen characters would fit in the columns 68 to 80, the blank would not.
  set_cursor(3, 68);
  write_single(-3.402823E+38f);
  EXPECT_EQ(get_cursor().row, 4);
  EXPECT_EQ(get_cursor().column, 15);
  EXPECT_EQ(test.output.bytes_written, "\r\n-3.402823E+38 ");
}

}  // namespace
