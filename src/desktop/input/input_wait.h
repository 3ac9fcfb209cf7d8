#pragma once
// What the two readers of standard input (redirected input, and the terminal when no window
// exists) share: signal notes as keys, and the wait for input or a note.
#include <optional>

#include "base/key_source.h"
#include "devices/byte_stream_keys.h"

// Takes the next signal note as the key read sees it: SIGINT as the break key (`event`),
// SIGTERM and SIGHUP as the end of the run. Nothing when no note waits.
std::optional<KeySource::Take> take_note_as_key(KeyEvent& event);

using InputReady = ByteStream::Ready;
// Waits (or, without the wait flag, only looks) until standard input or a signal note is
// ready; input at its end or failing counts as ready, the read tells which.
InputReady await_input_or_note(bool wait);
