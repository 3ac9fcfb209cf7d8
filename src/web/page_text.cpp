#include "web/page_text.h"

#include <emscripten/emscripten.h>

namespace {

// The lines, each ended by a line feed, and the entry in UTF-8 with its cursor, or a cursor of
// -1 when no line is edited.
EM_JS(void, tell_page, (const char* lines, const char* entry, int cursor), {
  vezPage.tell(UTF8ToString(lines), UTF8ToString(entry), cursor);
});

}  // namespace

void PageText::show_entry(std::string_view text, std::size_t cursor) {
  entry_.editing = true;
  entry_.text.assign(text);
  entry_.cursor = cursor;
}

void PageText::end_entry() {
  entry_.editing = false;
  entry_.text.clear();
  entry_.cursor = 0;
}

// The page hears only of a change: a key that only rang the bell costs it nothing. The texts
// go into the kept buffers, so that no object to be destroyed is alive around the calls: the
// build's exceptions would route each such call out to the page's script and back, a cost a
// key pays in some engines.
void PageText::tell() {
  told_lines_.clear();
  lines_.take(told_lines_);
  if (told_lines_.empty() && entry_ == told_entry_) return;
  told_entry_ = entry_;
  // Every code stands for one character of the text field, so the cursor needs no mapping.
  utf8_of_code_page_437(entry_.text, told_text_);
  tell_page(told_lines_.c_str(), told_text_.c_str(),
            entry_.editing ? static_cast<int>(entry_.cursor) : -1);
}
