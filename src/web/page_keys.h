#pragma once
// The page's keyboard: the browser's key events, handed over by the page's script, become key
// events in a first-in first-out type-ahead queue. A wait for a key suspends the program on a
// promise that the next key press resolves, so a waiting page uses no processor time.
#include <deque>

#include "base/key_source.h"
#include "keys/key_translation.h"

class PageKeys : public KeySource {
 public:
  PageKeys();
  ~PageKeys() override;
  PageKeys(const PageKeys&) = delete;
  PageKeys& operator=(const PageKeys&) = delete;

  Take take(bool wait, KeyEvent& event) override;
  void discard_waiting() override;

  // From the page's script: whether the press switched full screen (then it is no key).
  bool key_down(const KeyDescription& press);
  void key_up(const KeyDescription& release);
  void text_input(char32_t character);

 private:
  void queue(const std::vector<KeyEvent>& events);

  KeyTranslator translator_;
  std::deque<KeyEvent> type_ahead_;
};
