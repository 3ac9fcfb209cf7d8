#include "calculator/help_screen.h"

#include "base/failing_location.h"
#include "calculator/screen_steps.h"
#include "display/text_cursor.h"

// Rows 11 to 13 set the formula as a fraction; row 10 stays empty. Unlike the other two
// text screens it does not clear again after its pause: the main screen clears first.
VEZ_CALCULATOR_CODE void show_help_screen() {
  clear_screen();
  write_line_at(2, 5, " Enter the frequency  of the station you desire to receive at the");
  write_line_at(3, 5, " TRANSMIT FREQUENCY in kHz prompt");
  write_line_at(4, 5, " Remember that rather than cutting an antenna for a specific band");
  write_line_at(5, 5, " you would be better off to determine the center band of a particular");
  write_line_at(6, 5, " band and use that for the base frequency.");
  write_line_at(7, 5, " For example if you were wanting to listen to a frequency in the");
  write_line_at(8, 5, " 19 meter band (15100kHz-15600kHz) figure the antenna for the");
  write_line_at(9, 5, " frequency of 15300kHz.");
  write_line_at(11, 5, "             468000");
  write_line_at(12, 5, "          ------------");
  write_line_at(13, 5, "    desired frequency in kHz");
  pause_at(20, 22, "Press any key to exit to main menu");
}
