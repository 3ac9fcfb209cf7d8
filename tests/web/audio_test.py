"""The page's sound runs only while a beep sounds: after the bell its audio context is
suspended, so no audio thread runs while the program waits, and the next bell wakes it again.

VEZ_WEB_SITE names the site folder.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Browser, Key, SiteServer  # noqa: E402

SITE = os.environ.get("VEZ_WEB_SITE", "")

# Keeps the audio context of the page's first oscillator.
CONTEXT_PROBE = r"""
(() => {
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    window.__vezAudio = this.context;
    return start.apply(this, args);
  };
})();
"""


def reach_audio_state(state):
    """An expression that settles once the page's audio context is in the state."""
    return (
        "new Promise((resolve) => { const audio = window.__vezAudio;"
        f" const check = () => {{ if (audio.state === '{state}') resolve(audio.state);"
        " else audio.addEventListener('statechange', check, { once: true }); }; check(); })")


class AudioTest(unittest.TestCase):

    def setUp(self):
        self.server = SiteServer(SITE)
        self.addCleanup(self.server.close)
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source=CONTEXT_PROBE)

    def test_the_audio_is_suspended_between_bells_and_every_bell_wakes_it(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # Ctrl+G is no key of the line editor: it sounds the bell.
        self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
        self.assertEqual(len(self.browser.bells()), 1)
        self.assertEqual(self.browser.evaluate(reach_audio_state("suspended")), "suspended")
        for rings in (2, 3):
            self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
            self.assertEqual(len(self.browser.bells()), rings)
            self.assertEqual(self.browser.evaluate(reach_audio_state("running")), "running")
            self.assertEqual(self.browser.evaluate(reach_audio_state("suspended")), "suspended")


if __name__ == "__main__":
    unittest.main()
