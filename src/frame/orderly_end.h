#pragma once
// The orderly end of a run, installed as the run's ending by the run frame: the closing wait
// after a report, the start text screen back, what start-up took over given back, RunEnded.
[[noreturn]] void end_run_in_order();
