/*
 * Turns a colour argument into a pixel value, reading the foreground at the moment of the call.
 */
#include "display/shape_colour.h"

#include "display/display_record.h"

std::uint8_t shape_attribute(int colour) {
  if (colour < -1 || colour > 15) refuse_display_call();
  return colour == -1 ? display_record().foreground : static_cast<std::uint8_t>(colour);
}
