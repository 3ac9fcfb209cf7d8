/*
 * Checks what WrittenLines tells at each wait for a key, as UTF-8 lines ended by line feeds. A
 * case puts its steps through one object in order, a write and then a take, because what was told
 * at one wait affects what is told at the next.
 */
#include "web/written_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string taken(WrittenLines& lines) {
  std::string told;
  lines.take(told);
  return told;
}

// The lines as a take gives them, each ended by a line feed.
std::string joined(const Lines& lines) {
  std::string text;
  // No lines give an empty string, so such a step expects the take to tell nothing.
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

struct Step {
  const char* written;  // before the wait
  Lines told;           // at the wait
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

// A line still open at a wait is told as it stands, and told whole again once text is added to it:
// " TRANSMIT? " becomes " TRANSMIT? 15300". A line end alone does not bring it back.
TEST(WrittenLines, TellsTheLinesWrittenSinceTheLastWait) {
  const Case cases[] = {
      {"a screen and its prompt, then nothing new",
       {{"VER. 1.00\r\n\r\nPress Q\r\n TRANSMIT? ", {"VER. 1.00", "Press Q", " TRANSMIT? "}},
        {"", {}}}},
      {"the prompt is told whole with the entry that Enter ends",
       {{" TRANSMIT? ", {" TRANSMIT? "}},
        {"15300\r\n 15300 Khz\r\n <<press>>? ", {" TRANSMIT? 15300", " 15300 Khz", " <<press>>? "}}}},
      {"a line that only ends after the wait is not told again",
       {{" <<press>>? ", {" <<press>>? "}}, {"\r\nVER. 1.00\r\n", {"VER. 1.00"}}}},
      {"the bell is heard, not read", {{"\a12\a\r\n", {"12"}}}},
      {"a report after the entry on its row",
       {{" TRANSMIT? 15", {" TRANSMIT? 15"}},
        {"*Break*\r\nHit any key", {" TRANSMIT? 15*Break*", "Hit any key"}}}},
  };
  for (const Case& c : cases) {
    // A new object for each case, so no open line carries over.
    WrittenLines lines;
    for (const Step& step : c.steps) {
      lines.write(step.written);
      EXPECT_EQ(taken(lines), joined(step.told)) << c.name << ", after \"" << step.written << '"';
    }
  }
}

TEST(WrittenLines, ShowsEachCodeAsTheScreensGlyph) {
  WrittenLines lines;
  lines.write(std::string("\x01\x04 \x82t\xe9 \xfb\xb2\x7f", 10));
  EXPECT_EQ(taken(lines), "\u263a\u2666 \u00e9t\u0398 \u221a\u2593\u2302\n");
  // The text already in the string must be gone afterwards: the call replaces it.
  std::string utf8 = "held before";
  utf8_of_code_page_437("15300 \xf8", utf8);
  EXPECT_EQ(utf8, "15300 \u00b0");
}

}  // namespace
