#include "entry/key_read.h"

#include "base/devices.h"
#include "base/error_code.h"
#include "base/key_source.h"
#include "base/run_end.h"
#include "display/console_output.h"
#include "display/present_display.h"

namespace {

// The event a look has already taken from the queue; the next read returns it first.
std::optional<KeyEvent> look_ahead;

// One take from the queue. An exhausted input only counts when a key is waited for: a look
// finds nothing, and the next waiting read raises the error.
std::optional<KeyEvent> take_from_queue(bool wait) {
  KeyEvent event{};
  switch (devices().keyboard->take(wait, event)) {
    case KeySource::Take::event:
      return event;
    case KeySource::Take::none:
      return std::nullopt;
    case KeySource::Take::end_of_input:
      if (wait) raise_fatal_error(error::input_past_end_of_file);
      return std::nullopt;
    case KeySource::Take::quit:
      end_run();
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> read_key(bool wait) {
  if (look_ahead) {
    const KeyEvent event = *look_ahead;
    look_ahead.reset();
    return event;
  }
  if (wait) {
    // The user must see everything written so far before the system sits waiting.
    present_display();
    flush_standard_output();
  }
  return take_from_queue(wait);
}

bool key_waiting() {
  if (!look_ahead) look_ahead = take_from_queue(false);
  return look_ahead.has_value();
}

void discard_waiting_keys() {
  look_ahead.reset();
  devices().keyboard->discard_waiting();
}

void reset_key_read() {
  look_ahead.reset();
}
