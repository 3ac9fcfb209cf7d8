#include "base/devices.h"

#include <string_view>

#include "base/accessible_text.h"
#include "base/standard_output.h"

namespace {

class DiscardingOutput : public StandardOutput {
 public:
  int write(std::string_view) override { return 0; }
  int flush() override { return 0; }
};

class NoAccessibleText : public AccessibleText {
 public:
  void write(std::string_view) override {}
  void show_entry(std::string_view, std::size_t) override {}
  void end_entry() override {}
  void tell() override {}
};

}  // namespace

StandardOutput* discarding_output() {
  static DiscardingOutput output;
  return &output;
}

AccessibleText* no_accessible_text() {
  static NoAccessibleText text;
  return &text;
}
