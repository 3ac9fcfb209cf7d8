/*
 * Holds the script as one queue: the typing calls add steps at the back and take() removes them
 * from the front. A waiting take passes over pauses and runs actions until it meets a key, a
 * closed window or the end of the queue. A look stops at a pause or an action and leaves it there.
 */
#include "scripted_keys.h"

#include <utility>

void ScriptedKeys::type(std::string_view bytes) {
  for (const unsigned char c : bytes) press(KeyEvent::character(c));
}

void ScriptedKeys::press(KeyEvent event) {
  queue.push_back({Step::Kind::event, event});
}

void ScriptedKeys::pause() {
  queue.push_back({Step::Kind::pause});
}

void ScriptedKeys::type_one_by_one(std::string_view bytes) {
  for (const unsigned char c : bytes) {
    press(KeyEvent::character(c));
    pause();
  }
}

void ScriptedKeys::close_window() {
  queue.push_back({Step::Kind::close_window});
}

void ScriptedKeys::then(std::function<void()> action) {
  queue.push_back({Step::Kind::action, {}, std::move(action)});
}

void ScriptedKeys::discard_waiting() {
  while (!queue.empty() && queue.front().kind == Step::Kind::event) queue.pop_front();
}

KeySource::Take ScriptedKeys::take(bool wait, KeyEvent& event) {
  // Called once for a waiting take, however many steps it passes, and also when the queue is
  // empty.
  if (wait && watch_) watch_();
  while (!queue.empty()) {
    const Step::Kind next = queue.front().kind;
    if (!wait && (next == Step::Kind::pause || next == Step::Kind::action)) return Take::none;
    // The step leaves the queue before its action runs, so an action may itself add or discard
    // steps.
    Step step = std::move(queue.front());
    queue.pop_front();
    switch (step.kind) {
      case Step::Kind::pause:
        break;
      case Step::Kind::action:
        step.action();
        break;
      case Step::Kind::close_window:
        return Take::quit;
      case Step::Kind::event:
        event = step.event;
        return Take::event;
    }
  }
  return Take::end_of_input;
}
