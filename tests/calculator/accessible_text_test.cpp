// What a run tells assistive technology: before each wait for a key, the text written since the
// last wait, reports included, and the line being edited with its cursor.
#include <gtest/gtest.h>

#include <string>

#include "base/key_codes.h"
#include "calculator/calculator.h"
#include "frame/start_up.h"
#include "recorded_text.h"
#include "run_test.h"

namespace {

using Entry = RecordedText::Entry;

class AccessibleTextTest : public RunTest {
 protected:
  // At the console, as on the web page: reports are shown and a closing wait follows them.
  int run_at_console() {
    test.system.input_console = true;
    test.system.output_console = true;
    Devices devices = test.devices();
    devices.accessible_text = &text;
    return run_program(devices, run_calculator);
  }
  RecordedText text;
};

std::string written_before(const RecordedText& text, std::size_t wait) {
  std::string written;
  for (std::size_t i = 0; i <= wait && i < text.waits.size(); ++i) written += text.waits[i].written;
  return written;
}

TEST_F(AccessibleTextTest, EachWaitTellsWhatWasWrittenSinceTheLastAndTheLineBeingEdited) {
  // 1, 5, Left, 3 (over the 5), Enter, the pause's key, then Ctrl+C at the next prompt.
  test.keyboard.type_one_by_one("15");
  test.keyboard.press(key::left);
  test.keyboard.pause();
  test.keyboard.type_one_by_one("3\r \x03");
  test.keyboard.type(" ");
  EXPECT_EQ(run_at_console(), 0);

  ASSERT_EQ(text.waits.size(), 8u);
  // The main screen, then nothing new while the entry is typed and edited.
  EXPECT_TRUE(text.waits[0].written.starts_with("VER. 1.00\r\nHALF-WAVE AERIAL SIZING TOOL\r\n"));
  EXPECT_TRUE(text.waits[0].written.ends_with("Press Q to Quit or H for Help\r\n"
                                              " TRANSMIT FREQUENCY IN kHz? "));
  const std::optional<Entry> entries[] = {Entry{"", 0}, Entry{"1", 1}, Entry{"15", 2},
                                          Entry{"15", 1}, Entry{"13", 2}};
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    EXPECT_EQ(text.waits[i].entry, entries[i]) << "wait " << i;
    if (i > 0) {
      EXPECT_EQ(text.waits[i].written, "") << "wait " << i;
    }
  }
  // Enter: the line as typed, the result screen, and its pause, which edits no line.
  EXPECT_EQ(text.waits[5].written,
            "13\r\n 13 Khz was the frequency you entered\r\n That frequeny would require a "
            "wire \r\n 36000 feet in length.\r\n <<press any key to continue>>? ");
  EXPECT_EQ(text.waits[5].entry, std::nullopt);
  // The main screen again, and a break at its empty entry: the report and the closing wait.
  EXPECT_EQ(text.waits[6].entry, (Entry{"", 0}));
  EXPECT_EQ(text.waits[7].written, "*Break*\r\nHit any key to return to system");
  EXPECT_EQ(text.waits[7].entry, std::nullopt);
}

TEST_F(AccessibleTextTest, AFullReportIsToldWithTheEntryItFollows) {
  test.keyboard.type_one_by_one("1E39\r ");
  EXPECT_EQ(run_at_console(), 0);
  ASSERT_FALSE(text.waits.empty());
  const std::string& last = text.waits.back().written;
  EXPECT_TRUE(last.starts_with("1E39\r\n\r\nOverflow in module VEZ      at address ")) << last;
  EXPECT_TRUE(last.ends_with("\r\n\r\nHit any key to return to system")) << last;
  EXPECT_EQ(written_before(text, text.waits.size() - 1).find("Overflow"),
            written_before(text, text.waits.size() - 1).rfind("Overflow"))
      << "the report is told once";
}

}  // namespace
