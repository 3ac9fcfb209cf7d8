#pragma once
// The page's keyboard: the browser's key events, handed over by the page's script, become key
// events in the keyboard's type-ahead queue, which holds 15; a press that finds it full is
// dropped and the bell sounds, as a PC keyboard beeps. A wait for a key suspends the program
// until the page's script has handed over a key, so a waiting page uses no processor time.
#include "base/key_source.h"
#include "keys/key_translation.h"
#include "keys/type_ahead.h"

class Bell;

class PageKeys : public KeySource {
 public:
  explicit PageKeys(Bell& bell);
  ~PageKeys() override;
  PageKeys(const PageKeys&) = delete;
  PageKeys& operator=(const PageKeys&) = delete;

  Take take(bool wait, KeyEvent& event) override;
  void discard_waiting() override;

  // From the page's script: whether the press switched full screen (then it is no key).
  bool key_down(const KeyDescription& press);
  void key_up(const KeyDescription& release);
  // False when the character found the type-ahead full and was dropped.
  bool text_input(char32_t character);

 private:
  struct Queued {
    bool any;        // whether there were events
    bool all_taken;  // false when an event found the queue full; the bell has sounded for it
  };
  Queued queue(const std::vector<KeyEvent>& events);
  // Wakes a waiting program when events were queued.
  void wake(Queued queued);

  Bell& bell_;
  KeyTranslator translator_;
  TypeAhead type_ahead_;
};
