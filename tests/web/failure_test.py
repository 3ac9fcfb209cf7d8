"""A page that cannot run says so in one sentence, and no input ends the page: the type-ahead
holds 15 keys, a paste or a burst of keys beyond them is dropped with the bell, and a fault of
the program is told on the page, where a key starts it again.

VEZ_WEB_SITE names the site folder and VEZ_REFERENCE_PAGES the native reference_pages tool.
"""

import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import native_pages  # noqa: E402
import pictures  # noqa: E402
from browser import (TIME_OUT, BrowserError, Key, PageTestCase, SiteServer,  # noqa: E402
                     for_each_case, keys_for)

REFERENCE_PAGES = os.environ.get("VEZ_REFERENCE_PAGES", "")
TYPE_AHEAD = 15

NOTICE = ("(() => { const shown = Array.from(document.querySelectorAll('.notice'))"
          ".filter((e) => e.getClientRects().length > 0);"
          " return shown.map((e) => e.textContent.trim()); })()")


class PageFailureTest(PageTestCase):

    def assert_page(self, keys, what):
        """The page equals the native page after the keys (the native run waits after them)."""
        expected = native_pages.NativeRun(REFERENCE_PAGES, keys).pages[-1]
        difference = pictures.differences(expected, self.browser.read_canvas("page"))
        self.assertIsNone(difference, f"the page {what}: {difference}")

    def assert_sentence_shown(self, pattern, what):
        sentences = self.browser.evaluate(NOTICE)
        self.assertEqual(len(sentences), 1, f"{what}: the page shows {sentences}")
        self.assertRegex(sentences[0], pattern, what)
        # The sentence alone: no screen, no entry field or button that does nothing, nothing
        # over the sentence, and no text of a last screen to be read.
        shown = self.browser.evaluate(
            "['screen', 'echo', 'typing', 'log', 'full-screen']"
            ".filter((id) => document.getElementById(id).getClientRects().length > 0)")
        self.assertEqual(shown, [], what)
        # White text on the black page: never a black page.
        shot = pictures.read_png(self.browser.screenshot())
        width, height = shot[:2]
        bright = sum(1 for y in range(0, height, 2) for x in range(0, width, 2)
                     if min(pictures.pixel(shot, x, y)) > 200)
        self.assertGreater(bright, 50, f"{what}: the sentence is not to be seen")

    def wait_state(self, states):
        return self.browser.reach(states, 0)[0]

    def after_reload(self, action):
        """Runs the action, which makes the page load itself again, and waits until the new
        page has loaded."""
        self.browser.evaluate("window.__vezOldPage = true")
        action()
        deadline = time.monotonic() + TIME_OUT
        while time.monotonic() < deadline:
            try:
                if self.browser.evaluate("!window.__vezOldPage && document.readyState === "
                                         "'complete' && !!window.__vezProbe"):
                    return
            except BrowserError:
                pass  # between the two pages
            time.sleep(0.05)  # a look at the page again, not a wait for it to be ready
        self.fail("the page did not load itself again")

    def paste(self, character, count):
        """A paste of `count` times the character as the page's text input receives it: the
        text in its value, and the input event that tells of it."""
        self.browser.evaluate(f"""(() => {{
            const typing = document.getElementById('typing');
            typing.value += {character!r}.repeat({count});
            typing.dispatchEvent(new InputEvent('input', {{ inputType: 'insertFromPaste' }}));
        }})()""")

    def still_takes_keys(self):
        """Esc empties the entry; 15300 and Enter give the result screen."""
        keys = [Key.ESCAPE] + keys_for("15300\r")
        for key in keys:
            self.assertEqual(self.browser.type_key(key), "waiting")
        self.assert_page(keys, "after Esc, 15300 and Enter")

    def test_a_page_with_scripting_off_says_why_in_one_sentence(self):
        self.browser.call("Emulation.setScriptExecutionDisabled", value=True)
        self.browser.navigate(self.server.url + "index.html")
        self.assert_sentence_shown(r"^vez needs JavaScript, which is turned off", "no script")
        # Nothing else to reach: no screen whose text never follows, no field or button that
        # does nothing.
        self.browser.call("Accessibility.enable")
        roles = {node.get("role", {}).get("value")
                 for node in self.browser.call("Accessibility.getFullAXTree")["nodes"]
                 if not node.get("ignored")}
        self.assertEqual(roles - {"RootWebArea", "main", "generic", "paragraph", "StaticText",
                                  "InlineTextBox"}, set())

    def test_a_page_without_webassembly_says_why_in_one_sentence(self):
        with SiteServer(os.environ["VEZ_WEB_SITE"]) as site:
            site.add_script("delete window.WebAssembly;")
            self.browser.navigate(site.url + "index.html")
            self.assertEqual(self.wait_state(["unsupported", "waiting"]), "unsupported")
            self.assert_sentence_shown(r"^vez cannot run in this browser: it has no WebAssembly",
                                       "no WebAssembly")

    # The program itself, or the script that runs it and the page.
    @for_each_case(vez_wasm=["vez.wasm"], vez_js=["vez.js"])
    def test_a_page_whose_program_does_not_load_says_why_and_a_key_tries_again(self, missing):
        folder = tempfile.mkdtemp(prefix="vez-site-")
        self.addCleanup(shutil.rmtree, folder)
        site = os.environ["VEZ_WEB_SITE"]
        for name in os.listdir(site):
            if name != missing and os.path.isfile(os.path.join(site, name)):
                shutil.copy(os.path.join(site, name), folder)
        with SiteServer(folder) as broken:
            self.browser.navigate(broken.url + "index.html")
            self.assertEqual(self.wait_state(["stopped", "waiting"]), "stopped")
            self.assert_sentence_shown(r"^vez could not load its program; check the "
                                       r"connection, then press a key", "no " + missing)
            # Once the file is there, a key tries again and the program runs.
            shutil.copy(os.path.join(site, missing), folder)
            self.after_reload(lambda: self.browser.press(Key.typed("x")))
            self.assertEqual(self.wait_state(["waiting", "stopped"]), "waiting")
            self.assertEqual(self.browser.evaluate(NOTICE), [])

    def paste_8_million(self, kind):
        """Types 1, then pastes 8,000,000 times 2 in the way `kind` names; the page waits
        after it, saying nothing of a fault, with the first 15 of the 2s in the entry."""
        if kind == "touch_keyboard":
            self.browser.needs("type on a touch keyboard")
        paste = {"text_input": lambda: self.paste("2", 8_000_000),
                 "touch_keyboard": lambda: self.browser.insert_text("2" * 8_000_000)}[kind]
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # A key first, which lets the page sound its bell.
        self.assertEqual(self.browser.type_key(Key.typed("1")), "waiting")
        self.assertEqual(self.browser.after(paste, ["waiting"]), "waiting")
        self.assertEqual(self.browser.evaluate(NOTICE), [])
        self.assert_page(keys_for("1" + "2" * TYPE_AHEAD), "after the paste")

    # A paste as the page's text input receives it (the text in its value and the input event
    # that tells of it), and as a touch keyboard commits it.
    @for_each_case(as_the_text_input_receives_it=["text_input"],
                   as_a_touch_keyboard_commits_it=["touch_keyboard"])
    def test_a_paste_of_8_million_characters_keeps_the_first_15(self, kind):
        self.paste_8_million(kind)
        self.still_takes_keys()

    @for_each_case(as_the_text_input_receives_it=["text_input"],
                   as_a_touch_keyboard_commits_it=["touch_keyboard"])
    def test_a_paste_of_8_million_characters_rings_once(self, kind):
        self.browser.needs("run Web Audio")
        self.paste_8_million(kind)
        self.assertEqual(self.browser.bells(), [{"type": "square", "frequency": 800}])

    def test_a_paste_goes_on_past_a_character_the_screen_has_no_glyph_for(self):
        # The euro sign is skipped; what follows it is typed.
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        self.assertEqual(self.browser.after(lambda: self.paste("1\u20ac53", 1), ["waiting"]),
                         "waiting")
        self.assert_page(keys_for("153"), "after a paste of 1, a euro sign, 5 and 3")

    def burst(self):
        """Types 1, then 200 presses in one go: the program reads none of them before the last
        has come. The page keeps the first 15 of them. Gives their number."""
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        self.assertEqual(self.browser.type_key(Key.typed("1")), "waiting")
        burst = "".join(str(i % 10) for i in range(200))
        self.assertEqual(self.browser.after(lambda: self.browser.evaluate(f"""
            for (const c of {burst!r}) {{
              const press = {{ key: c, code: 'Digit' + c, bubbles: true, cancelable: true }};
              document.dispatchEvent(new KeyboardEvent('keydown', press));
              document.dispatchEvent(new KeyboardEvent('keyup', press));
            }}"""), ["waiting"]), "waiting")
        self.assert_page(keys_for("1" + burst[:TYPE_AHEAD]), "after the burst")
        return len(burst)

    def test_a_burst_of_key_presses_keeps_the_first_15(self):
        self.burst()
        self.still_takes_keys()

    def test_a_burst_of_key_presses_rings_for_the_dropped_ones(self):
        self.browser.needs("run Web Audio")
        presses = self.burst()
        # One ring for each press dropped, as far as the bell's two seconds of beeps reach.
        bells = self.browser.bells()
        self.assertGreater(len(bells), 1)
        self.assertLessEqual(len(bells), presses - TYPE_AHEAD)

    def test_an_error_of_another_script_leaves_the_page_running(self):
        # A bookmarklet's error, or a promise of its refused, is none of the program's faults.
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        self.browser.evaluate("""new Promise((resolve) => {
            let told = 0;
            const heard = () => { if (++told === 2) setTimeout(resolve, 0); };
            addEventListener('error', heard, { once: true });
            addEventListener('unhandledrejection', heard, { once: true });
            setTimeout(() => { throw new Error('not the program'); }, 0);
            Promise.reject(new TypeError('nor this'));
        })""")
        self.assertEqual(self.browser.state(), "waiting")
        self.assertEqual(self.browser.evaluate(NOTICE), [])
        self.still_takes_keys()

    def test_a_fault_of_the_program_is_told_and_a_key_starts_it_again(self):
        faults = {
            # How the runtime ends the program on any fault it meets, running out of memory
            # among them.
            "the runtime's abort": ("setTimeout(() => abort('OOM'), 0); 0", None),
            # A trap in the program's code while it takes a key.
            "a trap": ("_vez_text = () => { throw new WebAssembly.RuntimeError('unreachable'); }"
                       "; 0", Key.typed("7")),
            # A trap once the program has taken the key and runs on from its wait, where no
            # event handler of the page is on the stack.
            "a trap after the wait": (
                "vezPage.showPage = () => { throw new WebAssembly.RuntimeError('unreachable'); }"
                "; 0", Key.typed("7")),
        }
        for name, (fault, key) in faults.items():
            for again in ("a key", "a tap"):
                with self.subTest(fault=name, again=again):
                    self.assertEqual(self.browser.open(self.server.url + "index.html"),
                                     "waiting")
                    self.browser.evaluate(fault)
                    if key is not None:
                        self.browser.press(key)
                    self.assertEqual(self.wait_state(["stopped"]), "stopped")
                    self.assert_sentence_shown(
                        r"^vez stopped on an internal fault; press a key or tap to start it "
                        r"again\.$", name)
                    if again == "a key":
                        self.after_reload(lambda: self.browser.press(Key.typed("x")))
                    else:
                        self.after_reload(lambda: self.browser.tap(512, 384))
                    self.assertEqual(self.wait_state(["waiting", "stopped"]), "waiting")
                    self.assert_page([], "of the new run")
                    self.assertEqual(self.browser.evaluate(NOTICE), [])


if __name__ == "__main__":
    unittest.main()
