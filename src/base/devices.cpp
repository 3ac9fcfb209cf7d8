/*
 * Supplies the receiver of accessible text that ignores every call: one shared static object,
 * which callers must not delete.
 */
#include "base/devices.h"

#include <string_view>

#include "base/accessible_text.h"

namespace {

class NoAccessibleText : public AccessibleText {
 public:
  void write(std::string_view) override {}
  void show_entry(std::string_view, std::size_t) override {}
  void end_entry() override {}
  void tell() override {}
};

}  // namespace

AccessibleText* no_accessible_text() {
  static NoAccessibleText text;
  return &text;
}
