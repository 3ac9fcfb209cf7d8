#pragma once
// A beep: byte 7 into the transcript when there is one, and the bell sounds.
void sound_bell();
