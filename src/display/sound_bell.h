#pragma once
// A beep: byte 7 into the transcript when standard output is redirected, and the bell sounds.
void sound_bell();
