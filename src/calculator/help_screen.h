#pragma once
// The help screen: how to choose the frequency, the formula, and a pause.
void show_help_screen();
