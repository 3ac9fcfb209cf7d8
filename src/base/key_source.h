#pragma once
// The keyboard's type-ahead queue as the platform fills it: the window's key presses already
// mapped to key events (keys that mean nothing never enter it), or the bytes of redirected
// standard input.
#include <deque>
#include <string_view>

#include "base/key_event.h"

class KeySource {
 public:
  enum class Take {
    event,         // `event` holds the next key event
    none,          // nothing waits (only without the wait flag)
    end_of_input,  // redirected standard input is exhausted
    quit,          // the user closed the window, or SIGTERM or SIGHUP arrived
    read_error,    // reading standard input failed; read_errno says why
  };
  virtual ~KeySource() = default;
  virtual Take take(bool wait, KeyEvent& event) = 0;
  // Drops every key waiting in the type-ahead queue.
  virtual void discard_waiting() = 0;
  // The errno of the read that gave read_error. The key read decides what it means.
  virtual int read_errno() const { return 0; }
};

// A scripted keyboard for tests: the events in order, then the end of input.
class ScriptedKeys : public KeySource {
 public:
  ScriptedKeys() = default;
  explicit ScriptedKeys(std::string_view bytes) { type(bytes); }
  void type(std::string_view bytes) {
    for (unsigned char c : bytes) queue.push_back(KeyEvent::character(c));
  }
  void press(KeyEvent event) { queue.push_back(event); }
  Take take(bool, KeyEvent& event) override {
    if (queue.empty()) return Take::end_of_input;
    event = queue.front();
    queue.pop_front();
    return Take::event;
  }
  void discard_waiting() override { queue.clear(); }
  std::deque<KeyEvent> queue;
};
