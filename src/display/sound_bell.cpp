#include "display/sound_bell.h"

#include "base/bell.h"
#include "base/devices.h"
#include "display/console_output.h"

void sound_bell() {
  write_transcript("\a");
  devices().bell->ring();
}
