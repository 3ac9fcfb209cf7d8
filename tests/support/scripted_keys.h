#pragma once
// The scripted keyboard of tests, fuzz targets, tools and benchmarks: key events in order, with
// pauses where a look ahead finds nothing (so that what comes before a pause reaches line entry
// as one type-ahead batch), a closing window, and actions run when the script reaches them.
// When the script has run out, the input has ended.
#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>

#include "base/key_event.h"
#include "base/key_source.h"

class ScriptedKeys : public KeySource {
 public:
  struct Step {
    enum class Kind { event, pause, close_window, action } kind;
    KeyEvent event{};
    std::function<void()> action{};
  };

  ScriptedKeys() = default;
  explicit ScriptedKeys(std::string_view bytes) { type(bytes); }

  // One character event for each byte.
  void type(std::string_view bytes);
  void press(KeyEvent event);
  // A look finds nothing here; a waiting read goes on past it.
  void pause();
  // Each byte followed by a pause, as a person types: nothing is ever waiting ahead.
  void type_one_by_one(std::string_view bytes);
  // A take that reaches this step finds the window closed.
  void close_window();
  // Runs when a waiting take reaches it, before that take goes on; a look stops before it,
  // as at a pause.
  void then(std::function<void()> action);
  // Runs at every waiting take, before it hands anything out.
  void at_every_wait(std::function<void()> watch) { watch_ = std::move(watch); }

  Take take(bool wait, KeyEvent& event) override;
  // Drops the keys typed ahead: the events before the next pause, window closing or action.
  // What comes after a pause is typed later, so it stays.
  void discard_waiting() override;

  std::deque<Step> queue;

 private:
  std::function<void()> watch_;
};
