"""The page's sound: each ring is one beep of the bell's tone, heard whole after the ones
before it with a short gap, and rings beyond two seconds of waiting beeps are dropped. The audio
runs only while a beep sounds: after the last one its audio context is suspended, so no audio
thread runs while the program waits, and the next bell wakes it again.

VEZ_WEB_SITE names the site folder.
"""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Key, PageTestCase  # noqa: E402


# Records every state the page's audio context takes, from its creation on, with the audio
# clock's time then, and every beep: when it was asked for, when it starts and stops, its wave,
# pitch and volume. Offers a promise that settles once a state comes after the first `after`
# states recorded.
AUDIO_PROBE = r"""
(() => {
  const states = [];
  const times = [];
  const beeps = [];
  window.__vezAudio = { states, times, beeps };
  const watchers = [];
  const beepsBefore = [];
  const record = (context) => {
    states.push(context.state);
    times.push(context.currentTime);
    beepsBefore.push(beeps.length);
    for (const watch of watchers.splice(0)) watch();
  };
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...args) {
      super(...args);
      record(this);
      this.addEventListener('statechange', () => record(this));
    }
  };
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (this instanceof OscillatorNode) this.__vezVolume = target;
    return connect.call(this, target, ...rest);
  };
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (when, ...rest) {
    this.__vezBeep = { asked: this.context.currentTime, start: when, stop: null, type: this.type,
                       frequency: this.frequency.value,
                       volume: this.__vezVolume ? this.__vezVolume.gain.value : 1 };
    beeps.push(this.__vezBeep);
    return start.call(this, when, ...rest);
  };
  const stop = OscillatorNode.prototype.stop;
  OscillatorNode.prototype.stop = function (when, ...rest) {
    if (this.__vezBeep) this.__vezBeep.stop = when;
    return stop.call(this, when, ...rest);
  };
  // Settles with the number of states taken once the context has been suspended after the
  // first `count` beeps were asked for.
  window.__vezAudioRests = (count) => new Promise((resolve) => {
    const check = () => {
      const i = states.findIndex((state, j) => state === 'suspended' && beepsBefore[j] >= count);
      if (i >= 0) resolve(i + 1);
      else watchers.push(check);
    };
    check();
  });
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

    def audio(self):
        return self.browser.evaluate("__vezAudio")

    def assert_rests_after_the_last_beep(self):
        """Waits until the audio is suspended after every beep asked for so far, and holds it to
        have sounded them all by then, on the audio clock."""
        beeps = self.audio()["beeps"]
        self.assertNotIn(None, [b["stop"] for b in beeps], "a beep that never ends")
        seen = self.browser.evaluate(f"__vezAudioRests({len(beeps)})")
        self.assertGreaterEqual(self.audio()["times"][seen - 1], max(b["stop"] for b in beeps),
                                "the audio rested before the last beep had sounded")

    def test_the_audio_is_suspended_between_bells_and_every_bell_wakes_it(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # Ctrl+G is no key of the line editor: it sounds the bell.
        self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
        self.assertEqual(len(self.browser.bells()), 1)
        seen = self.reach("suspended", 0)
        self.assert_rests_after_the_last_beep()
        for rings in (2, 3):
            self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
            self.assertEqual(len(self.browser.bells()), rings)
            seen = self.reach("suspended", self.reach("running", seen))
            self.assert_rests_after_the_last_beep()

    def test_each_ring_is_a_whole_beep_after_the_ones_before_as_far_as_two_seconds_reach(self):
        tone, gap, longest_queue = 0.1, 0.05, 2.0
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # A key of the browser's own lets the page start sound; then 30 rings in one go: the
        # type-ahead takes 15 of them and rings for the others, and the program then rings for
        # each of the 15.
        self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
        self.assertEqual(self.browser.after(lambda: self.browser.evaluate("""
            for (let i = 0; i < 30; ++i) {
              const press = { key: 'g', code: 'KeyG', ctrlKey: true, bubbles: true,
                              cancelable: true };
              document.dispatchEvent(new KeyboardEvent('keydown', press));
              document.dispatchEvent(new KeyboardEvent('keyup', press));
            }"""), ["waiting"]), "waiting")
        self.assert_rests_after_the_last_beep()
        beeps = self.audio()["beeps"]
        self.assertLess(len(beeps), 31, "every ring was heard, however far ahead")
        self.assertGreater(len(beeps), longest_queue / (tone + gap))
        for i, beep in enumerate(beeps):
            with self.subTest(beep=i):
                self.assertEqual((beep["type"], beep["frequency"]), ("square", 800))
                self.assertAlmostEqual(beep["volume"], 6000 / 32768, places=6)
                self.assertAlmostEqual(beep["stop"] - beep["start"], tone, places=6)
                # At once, or right after the gap that follows the beep before it. (The audio
                # clock may move on between the page's reading of it and the probe's.)
                queued = i > 0 and math.isclose(beep["start"], beeps[i - 1]["stop"] + gap,
                                                abs_tol=1e-6)
                if not queued:
                    self.assertLessEqual(beep["start"], beep["asked"])
                if i > 0:
                    self.assertGreaterEqual(beep["start"], beeps[i - 1]["stop"] + gap - 1e-6)
                self.assertLessEqual(beep["start"] - beep["asked"], longest_queue + 1e-6)
        # The beeps filled the two seconds: there was no room for another whole one.
        last = beeps[-1]
        self.assertGreater(last["stop"] + gap - last["asked"], longest_queue - (tone + gap) / 2)
        # Once they have sounded, a ring is heard again, however long the audio has run.
        self.assertEqual(self.browser.type_key(Key.ctrl("g")), "waiting")
        self.assertEqual(len(self.audio()["beeps"]), len(beeps) + 1)
        self.assert_rests_after_the_last_beep()

if __name__ == "__main__":
    unittest.main()
