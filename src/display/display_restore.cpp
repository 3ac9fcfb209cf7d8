#include "display/display_restore.h"

#include "display/display_record.h"
#include "display/present_display.h"

// Only the mode goes back: the rest of the record stays as last drawn, so the last picture and
// where the cursor stood can still be looked at once the run is over.
void restore_start_text_screen() {
  DisplayState& state = display_record();
  state.mode = start_text_mode;
  state.recorded_colour_switch = 0;
  forget_presented_frame();
}
