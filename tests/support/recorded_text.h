#pragma once
// Assistive technology's text as a run tells it: at each wait for a key, what was written since
// the last wait and the line being edited, if any.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/accessible_text.h"

class RecordedText : public AccessibleText {
 public:
  struct Entry {
    std::string text;
    std::size_t cursor;
    bool operator==(const Entry&) const = default;
  };
  struct Wait {
    std::string written;
    std::optional<Entry> entry;
    bool operator==(const Wait&) const = default;
  };

  void write(std::string_view bytes) override { written_.append(bytes); }
  void show_entry(std::string_view text, std::size_t cursor) override {
    entry_ = Entry{std::string(text), cursor};
  }
  void end_entry() override { entry_.reset(); }
  void tell() override {
    waits.push_back({written_, entry_});
    written_.clear();
  }

  std::vector<Wait> waits;

 private:
  std::string written_;
  std::optional<Entry> entry_;
};
