#pragma once
// The lines the program has written since it last waited for a key, as the page's live log
// tells them to a screen reader. A line begun before the wait and continued after it (the
// prompt, then the entry that Enter ends) is told whole once more; one that only ends after
// the wait is not told twice; empty lines are left out.
#include <string>
#include <string_view>
#include <vector>

class WrittenLines {
 public:
  // Text as the transcript carries it: code page 437 glyphs, CR LF for a line end, 7 for a bell
  // (not a glyph: the bell is heard).
  void write(std::string_view bytes);
  // Appends to `told` the lines written since the last call, in UTF-8, each ended by a line
  // feed, the line still being written last; nothing when nothing was written.
  void take(std::string& told);

 private:
  std::vector<std::string> ended_;
  std::string line_;               // the line being written, from its start
  std::size_t told_length_ = 0;    // how much of it the last take told
};

// A text of code page 437 in UTF-8, each code as the glyph the screen shows for it, in place
// of what `utf8` held.
void utf8_of_code_page_437(std::string_view text, std::string& utf8);
