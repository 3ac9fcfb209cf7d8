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
  editing_ = true;
  entry_.assign(text);
  cursor_ = cursor;
}

void PageText::tell() {
  std::string told;
  for (const std::string& line : lines_.take()) told += line + '\n';
  // Every code stands for one character of the text field, so the cursor needs no mapping.
  const std::string entry = editing_ ? utf8_of_code_page_437(entry_) : std::string();
  tell_page(told.c_str(), entry.c_str(), editing_ ? static_cast<int>(cursor_) : -1);
}
