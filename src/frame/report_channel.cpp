#include "frame/report_channel.h"

#include "base/accessible_text.h"
#include "base/devices.h"
#include "base/display_state.h"
#include "base/message_catalogue.h"
#include "base/run_state.h"
#include "base/standard_output.h"
#include "display/console_output.h"
#include "display/display_record.h"
#include "display/text_output.h"

namespace {

// True when the bytes went onto the page in view; assistive technology gets them as well.
bool show_on_page(std::string_view bytes) {
  if (run_state().output_redirected || display_state().mode != graphics_mode) return false;
  devices().accessible_text->write(bytes);
  for (const char c : bytes) {
    if (c == '\n') {
      move_to_next_line();
    } else if (c != '\r') {
      write_glyph(static_cast<unsigned char>(c));
    }
  }
  return true;
}

// Standard error takes the report's lines as lines of its own, without the line ends that set
// the report apart on the screen. A failure there is the end of the road: nothing is left to
// tell it to.
void tell_standard_error(std::string_view report) {
  StandardOutput& error_output = *devices().error_output;
  while (!report.empty()) {
    const std::size_t end = report.find(line_end);
    const std::string_view line = report.substr(0, end);
    if (!line.empty()) {
      error_output.write(line);
      error_output.write("\n");
    }
    report.remove_prefix(end == std::string_view::npos ? report.size() : end + line_end.size());
  }
  error_output.flush();
}

}  // namespace

void write_report(std::string_view bytes) {
  write_standard_output(bytes);
  show_on_page(bytes);
}

void make_report(std::string_view report) {
  StandardOutput& output = *devices().output;
  const bool sent = output.write(report) == 0 && output.flush() == 0;
  const bool shown = show_on_page(report);
  if (!sent || (!output.is_used() && !shown)) tell_standard_error(report);
}
