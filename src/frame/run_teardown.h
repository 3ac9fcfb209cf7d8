#pragma once
// The last steps of every run: what was taken over is given back, then the run ends.

// Gives back the break key's and the other signals' handling, then ends the run with the exit
// status (throws RunEnded).
[[noreturn]] void finish_run(int exit_status);
