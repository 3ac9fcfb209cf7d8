#include "calculator/result_screen.h"

#include "base/failing_location.h"
#include "calculator/screen_steps.h"
#include "display/text_cursor.h"

// Text only: the mode, the palette and the colours are the ones the main screen left.
VEZ_CALCULATOR_CODE void show_result_screen(float frequency, float wire_length) {
  clear_screen();
  write_number_line_at(5, 21, frequency, "Khz was the frequency you entered");
  write_line_at(6, 22, " That frequeny would require a wire ");
  write_number_line_at(7, 28, wire_length, "feet in length.");
  pause_at(18, 25, " <<press any key to continue>>");
  clear_screen();
}
