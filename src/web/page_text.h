#pragma once
// The screen's text for the page's screen reader: at each wait for a key, the lines written
// since the last wait go to the page's live log, and the line being edited, with its cursor,
// into the focused text field.
#include <cstddef>
#include <string>

#include "base/accessible_text.h"
#include "web/written_lines.h"

class PageText : public AccessibleText {
 public:
  void write(std::string_view bytes) override { lines_.write(bytes); }
  void show_entry(std::string_view text, std::size_t cursor) override;
  void end_entry() override;
  void tell() override;

 private:
  struct Entry {
    bool editing = false;
    std::string text;
    std::size_t cursor = 0;
    bool operator==(const Entry&) const = default;
  };

  WrittenLines lines_;
  Entry entry_;
  Entry told_entry_;
  // What the page is told, built anew at each wait in buffers kept from one to the next.
  std::string told_lines_;
  std::string told_text_;
};
