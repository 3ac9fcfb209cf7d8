#include "frame/full_report.h"

#include <cstdint>

#include "base/location_text.h"
#include "base/message_catalogue.h"

FullReport::FullReport(ErrorCode number, FailingLocation location) {
  add(line_end);
  add(message_text(static_cast<std::uint16_t>(0x1000 + number)));
  add(message_text(message::in));
  add(message_text(message::module));
  add(module_name);
  add(message_text(message::at_address));
  add(format_location(location).text());
  add(line_end);
}

// The longest message leaves room to spare; a piece past the end would be cut, never written
// beyond it.
void FullReport::add(std::string_view piece) {
  for (const char c : piece)
    if (length_ < bytes_.size()) bytes_[length_++] = c;
}
