#include "frame/report_channel.h"

#include "base/display_state.h"
#include "base/run_state.h"
#include "display/console_output.h"
#include "display/display_record.h"
#include "display/text_output.h"

void write_report(std::string_view bytes) {
  write_standard_output(bytes);
  if (run_state().output_redirected || display_state().mode != graphics_mode) return;
  for (const char c : bytes) {
    if (c == '\n') {
      move_to_next_line();
    } else if (c != '\r') {
      write_glyph(static_cast<unsigned char>(c));
    }
  }
}
