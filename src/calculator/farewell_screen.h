#pragma once
// The last screen of a run, the maker's address and a pause; the main loop returns after it.
void show_farewell_screen();
