"""The page's sound runs only while a beep sounds: after the bell its audio context is
suspended, so no audio thread runs while the program waits, and the next bell wakes it again.

VEZ_WEB_SITE names the site folder.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Key, PageTestCase  # noqa: E402


# Records every state the page's audio context takes, from its creation on, and offers a
# promise that settles once a state comes after the first `after` states recorded.
AUDIO_PROBE = r"""
(() => {
  const states = [];
  const watchers = [];
  const record = (state) => {
    states.push(state);
    for (const watch of watchers.splice(0)) watch();
  };
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...args) {
      super(...args);
      record(this.state);
      this.addEventListener('statechange', () => record(this.state));
    }
  };
  window.__vezAudioReach = (state, after) => new Promise((resolve) => {
    const check = () => {
      const i = states.indexOf(state, after);
      if (i >= 0) resolve(i + 1);
      else watchers.push(check);
    };
    check();
  });
})();
"""


class AudioTest(PageTestCase):

    def setUp(self):
        super().setUp()
        self.browser.needs("run Web Audio")
        self.add_page_script(AUDIO_PROBE)

    def reach(self, state, after):
        """Waits until the audio context takes the state after its first `after` states;
        returns how many states it has taken then."""
        return self.browser.evaluate(f"__vezAudioReach('{state}', {after})")

    def test_the_audio_is_suspended_between_bells_and_every_bell_wakes_it(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # Ctrl+G is no key of the line editor: it sounds the bell.
        self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
        self.assertEqual(len(self.browser.bells()), 1)
        seen = self.reach("suspended", 0)
        for rings in (2, 3):
            self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
            self.assertEqual(len(self.browser.bells()), rings)
            seen = self.reach("suspended", self.reach("running", seen))

if __name__ == "__main__":
    unittest.main()
