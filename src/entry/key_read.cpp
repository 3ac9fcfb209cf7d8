#include "entry/key_read.h"

#include "base/device_error.h"
#include "base/error_code.h"
#include "base/key_source.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "display/console_output.h"
#include "display/present_display.h"

namespace {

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
    case KeySource::Take::read_error:
      raise_fatal_error(device_error_for_errno(devices().keyboard->read_errno()));
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> read_key(bool wait) {
  std::optional<KeyEvent>& look_ahead = run().look_ahead;
  if (look_ahead) {
    const KeyEvent event = *look_ahead;
    look_ahead.reset();
    return event;
  }
  if (wait) {
    // The user must see everything written so far before the program sits waiting.
    present_display();
    flush_standard_output();
    tell_written_text();
  }
  return take_from_queue(wait);
}

bool key_waiting() {
  std::optional<KeyEvent>& look_ahead = run().look_ahead;
  if (!look_ahead) look_ahead = take_from_queue(false);
  return look_ahead.has_value();
}

void discard_waiting_keys() {
  run().look_ahead.reset();
  devices().keyboard->discard_waiting();
}
