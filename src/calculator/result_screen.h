#pragma once
// The result screen: the frequency, the wire length and a pause.
void show_result_screen(float frequency, float wire_length);
