#pragma once
// The run's state, all of it in one record that every run builds afresh: nothing a run leaves
// behind can reach the next one, and there is no list of things to put back that a new piece
// of state could be missing from. Each layer reaches its part through run(), which names a
// fixed address, so the hot paths (a glyph, a page clear) pay no call and no pointer for it.
//
// The record stays as the run left it until the next run begins, so that tests and tools can
// look at the last pages once a run is over.
#include <cstdint>
#include <optional>

#include "base/devices.h"
#include "base/display_state.h"
#include "base/error_code.h"
#include "base/key_event.h"

class LineEditor;  // line entry's; the record only points at the one editing now

// The run frame's flags. The keyboard always counts as enhanced (F11, F12 and their
// combinations arrive), so there is no flag for it.
struct RunState {
  ErrorCode error_code = 0;        // 0 until a fatal error or a break ends the run
  bool input_redirected = false;   // standard input is not the console
  bool output_redirected = false;  // standard output is not the console
  bool transcript_on = false;      // the screen's text also goes to standard output
  bool display_used = false;       // a display operation has run since start-up
  bool break_taken_over = false;
  bool signals_taken_over = false;
};

// What the presenter was last given, so that an unchanged page is not shown again.
struct PresentedFrame {
  bool shown = false;
  std::uint8_t visual_page = 0;
  std::uint64_t page_version = 0;
  std::uint64_t palette_version = 0;
};

struct Run {
  explicit Run(const Devices& run_devices) : devices(run_devices) {}

  Devices devices;
  RunState state;
  DisplayState display;
  PresentedFrame presented;
  std::optional<KeyEvent> look_ahead;      // the event a look has taken from the queue
  bool function_key_line_on = false;       // switched by Ctrl+T; outlives every single entry
  LineEditor* line_in_progress = nullptr;  // set while a line is being edited
};

// Room for the record that is constructed only when a run begins: a record with its start
// values as a plain global would put its 448,000 bytes of pages into the program file.
union RunStorage {
  constexpr RunStorage() {}
  Run record;
};
extern RunStorage run_storage;

// Builds the record of a new run over the devices, in place of the last run's.
void start_run_record(const Devices& run_devices);

inline Run& run() {
  return run_storage.record;
}
inline RunState& run_state() {
  return run().state;
}
inline Devices& devices() {
  return run().devices;
}
inline const DisplayState& display_state() {
  return run().display;
}
