/*
 * Handles a beep in two steps, the transcript byte first and then the bell device.
 */
#include "display/sound_bell.h"

#include "base/bell.h"
#include "base/devices.h"
#include "base/run_state.h"
#include "display/console_output.h"

void sound_bell() {
  write_transcript("\a");
  devices().bell->ring();
}
