#pragma once
// The end of the run puts the start text screen back. The pages stay in memory as they were
// last drawn (tests inspect them), but they are no longer shown.
void restore_start_text_screen();
