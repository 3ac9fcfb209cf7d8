/*
 * Runs split_single_item over a table of typed lines to pin how blanks, quotes and commas decide
 * the one item a line may hold.
 */
#include "entry/entry_item.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SplitSingleItem, OneItemOrNone) {
  struct Case {
    const char* line;
    // No value means the line is refused; an empty text is a valid item.
    std::optional<Text> item;
  };
  const Case cases[] = {
      {"", ""},
      {" \t\n ", ""},
      {"  15300  ", "15300"},
      {"\t15300 \n", "15300 \n"},  // only spaces are trimmed from an unquoted item
      {"15 300", "15 300"},
      {"\" 15 \"", " 15 "},
      {"\" 15 ", " 15 "},
      {"\"\"", ""},
      {"\"15\" \t", "15"},
      {"1\"5\"", "1\"5\""},
      {",", std::nullopt},
      {"1,5", std::nullopt},
      {"15,", std::nullopt},
      {"\"15\"0", std::nullopt},
      {"\"15\",", std::nullopt},
      {"\"1,5\"", "1,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(split_single_item(c.line), c.item);
  }
}

}  // namespace
