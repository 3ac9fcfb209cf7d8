#include "calculator/main_screen.h"

#include "base/failing_location.h"
#include "calculator/screen_steps.h"
#include "display/screen_mode.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "entry/line_entry.h"

namespace {

constexpr int white = 15;
constexpr int brown = 6;
constexpr int light_red = 12;
constexpr int yellow = 14;
constexpr int dark_blue = 8;  // a colour value, for palette entry 0

}  // namespace

// Drawn from nothing on every visit. The mode is set again each time: the colour switch 1
// never matches what mode 9 records, so the palette and the foreground go back to their
// defaults while the cleared pixels stay cleared.
VEZ_CALCULATOR_CODE Text show_main_screen() {
  clear_screen();
  set_screen_mode(9, 1, 1);
  set_colours(white);
  // The frame: outer and inner boxes and the title bar on the inner box's top edge.
  draw_box(10, 10, 630, 330);
  draw_box(4, 4, 635, 335);
  draw_box(10, 10, 630, 32);
  write_line_at(2, 3, "VER. 1.00");
  write_line_at(2, 27, "HALF-WAVE AERIAL SIZING TOOL");
  write_line_at(2, 71, "10/20/91");
  // The description box, then the background for every attribute-0 pixel at once.
  set_colours(brown);
  draw_box(50, 60, 590, 140);
  set_colours(light_red, dark_blue);
  write_line_at(6, 20, " What we will be doing here is calculating");
  write_line_at(7, 21, " the length of wire needed to receive a ");
  write_line_at(8, 10, " a shortwave station based on the station's transmit frequency.");
  write_line_at(9, 15, "Due to space limitations, some lengths are impractical.");
  set_cursor(10, 18);
  set_colours(yellow);
  print_item("** This formula results in a half-wave antenna **.");
  end_line();
  // The maker's block. The middle letter is written after its circle and replaces the circle's
  // pixels in its cell; the two lower circles come after their letters and stay whole.
  set_cursor(22, 62);
  set_colours(brown);
  print_item("TAV Software");
  end_line();
  write_line_at(23, 62, "Tarly, QM");
  draw_ring(600, 300, 11);
  write_line_at(23, 74, "T");
  write_line_at(22, 76, "A");
  write_line_at(23, 77, "V");
  draw_ring(610, 315, 10);
  draw_ring(590, 315, 10);
  set_cursor(20, 27);
  set_colours(white);
  print_item("Press Q to Quit or H for Help");
  end_line();
  set_cursor(16, 27);
  return enter_line(" TRANSMIT FREQUENCY IN kHz");
}
