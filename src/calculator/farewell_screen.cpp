#include "calculator/farewell_screen.h"

#include "base/failing_location.h"
#include "calculator/screen_steps.h"
#include "display/text_cursor.h"

// The last screen of a run; the main loop returns after it.
VEZ_CALCULATOR_CODE void show_farewell_screen() {
  clear_screen();
  write_line_at(12, 20, " Address your questions and comments to:");
  write_line_at(13, 33, " Thomas A. Vance");
  write_line_at(14, 28, " Post Office Box 1020");
  write_line_at(15, 26, " Tarly, QM 20457-1020");
  pause_at(20, 26, "Press Any Key To Continue");
  clear_screen();
}
