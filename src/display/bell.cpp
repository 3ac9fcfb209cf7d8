/*
 * Sends BEL to the transcript before ringing the run's bell device.
 */
#include "display/bell.h"

#include "frame/console_output.h"
#include "frame/devices.h"

void sound_bell() {
  write_transcript("\a");
  devices().bell->ring();
}
