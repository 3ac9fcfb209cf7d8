"""Typing on a touch device: a tap gives the page's hidden text input the focus (which brings up
a phone's on-screen keyboard), and what that keyboard types reaches the line editor through it,
words composed by a predictive keyboard and its Backspace included. The page canvas is compared
with the native program's page at the same wait.

VEZ_WEB_SITE names the site folder and VEZ_REFERENCE_PAGES the native reference_pages tool.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import native_pages  # noqa: E402
import pictures  # noqa: E402
from browser import Key, PageTestCase, for_each_case, keys_for  # noqa: E402

REFERENCE_PAGES = os.environ.get("VEZ_REFERENCE_PAGES", "")


class TouchKeyboardTest(PageTestCase):

    def until_the_page_waits(self, action):
        seen = self.browser.state_changes()
        action()
        state, _ = self.browser.reach(["waiting", "ended"], seen)
        self.assertEqual(state, "waiting")

    def assert_page(self, expected, what):
        difference = pictures.differences(expected, self.browser.read_canvas("page"))
        self.assertIsNone(difference, f"the page {what}: {difference}")

    def focused(self):
        return self.browser.evaluate("document.activeElement && document.activeElement.id")

    def type_text(self, text):
        self.until_the_page_waits(lambda: self.browser.insert_text(text))

    def open_with_the_input_unfocused(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        self.browser.evaluate("document.activeElement.blur()")
        self.assertNotEqual(self.focused(), "typing")

    def test_a_tap_gives_the_text_input_the_focus(self):
        self.open_with_the_input_unfocused()
        self.browser.touch(512, 384)
        self.assertEqual(self.focused(), "typing")

    def test_a_touch_keyboards_typing_reaches_the_line_editor(self):
        # Pages at the waits for "1", "5", "3", "0", "0", Left, Left, "7", Enter, the result
        # screen's pause, and the main screen after it.
        self.browser.needs("type on a touch keyboard")
        native = native_pages.NativeRun(REFERENCE_PAGES,
                                        keys_for("15300") + [Key.LEFT] * 2 + keys_for("7\r "))
        self.open_with_the_input_unfocused()
        self.browser.touch(512, 384)
        # A key that the input method takes types nothing itself: its text comes through the
        # text input, once.
        self.browser.press_for_input_method(Key.typed("1"))
        self.type_text("1")
        self.assert_page(native.pages[1], "after 1 typed on the touch keyboard")
        # A word being composed reaches the program only when it is finished.
        self.browser.compose("5")
        self.browser.compose("53")
        self.assertEqual(self.browser.state(), "waiting")
        self.assert_page(native.pages[1], "while 53 is composed")
        self.type_text("53")
        self.assert_page(native.pages[3], "after the composed 53")
        self.type_text("09")
        # The touch keyboard's Backspace comes as an editing command on a key the page cannot
        # name (key code 229), which deletes in the text input; what it types next still counts.
        self.until_the_page_waits(self.browser.touch_backspace)
        self.assert_page(native.pages[4], "after 15309 and the touch keyboard's Backspace")
        self.type_text("0")
        self.assert_page(native.pages[5], "after 0 typed after the touch keyboard's Backspace")
        # What the keyboard types within the entry is what stands between the parts of the
        # text that stayed as they were.
        for _ in range(2):
            self.until_the_page_waits(lambda: self.browser.press(Key.LEFT))
        self.type_text("7")
        self.assert_page(native.pages[8], "after 7 typed before the last two digits")
        self.until_the_page_waits(lambda: self.browser.press(Key.ENTER))
        self.assert_page(native.pages[9], "after Enter")
        # Between entries the text input still holds something for the Backspace to take, so
        # that it ends the pause as any key does.
        self.until_the_page_waits(self.browser.touch_backspace)
        self.assert_page(native.pages[10], "after the touch keyboard's Backspace at the pause")

    def test_a_touch_keyboards_typing_while_the_program_loads_reaches_it(self):
        self.browser.needs("type on a touch keyboard")
        self.open_page_still_loading()
        self.browser.touch(512, 384)
        self.browser.insert_text("15")
        self.browser.insert_text("3")
        self.let_program_load()
        native = native_pages.NativeRun(REFERENCE_PAGES, keys_for("153"))
        self.assert_page(native.pages[-1], "after 153 typed while the program loaded")
        # The text input shows the program's line again.
        self.browser.evaluate("__vezProbe.settled()")
        self.assertEqual(self.browser.entry_field(), ("153", 3, 3))

    def test_a_character_typed_at_a_pause_ends_it_and_types_nothing_more(self):
        # Pages at the waits for "1", "5", "3", "0", "0", Enter, and the result screen's pause.
        # Between entries the text input holds a blank with the caret after it; the digit that
        # ends the pause must not reach the main screen's entry, nor anything before it.
        self.browser.needs("type on a touch keyboard")
        native = native_pages.NativeRun(REFERENCE_PAGES, keys_for("15300\r7"))
        self.open_with_the_input_unfocused()
        self.browser.touch(512, 384)
        for key in keys_for("15300\r"):
            self.until_the_page_waits(lambda: self.browser.press(key))
        self.assert_page(native.pages[6], "at the result screen's pause")
        self.type_text("7")
        self.assert_page(native.pages[7], "after 7 typed on the touch keyboard at the pause")


class ComposedWordTest(PageTestCase):
    """A word composed in an input method (a phone's predictive keyboard, a desktop's input
    method for another script): the program gets the word once it is finished, once, and
    nothing of a word given up; the keys the input method takes on the way type nothing; and
    the page leaves the text input alone while a word is being composed there, even when its
    own update of the input, which waits for the next frame, comes meanwhile.

    Chromium composes through the DevTools protocol's input method and Firefox through its own
    input method for automation, both with the engine's own editing of the text input; WebKit,
    whose WebDriver has none, has the composition played by a script in the page."""

    def setUp(self):
        super().setUp()
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")

    def until_the_page_waits(self, action):
        seen = self.browser.state_changes()
        action()
        state, _ = self.browser.reach(["waiting", "ended"], seen)
        self.assertEqual(state, "waiting")

    def play(self, steps):
        """Plays ("press", a Key or the character of one, typed on the keyboard), ("select",
        the start and end of a part of the text input's text, which the input method takes up
        again as the word being composed), ("compose", the word so far, after the press of its
        last key, which the input method takes), ("commit", the finished word) and ("cancel",
        the word given up). A word begins where the page has put the text input's caret, in the
        frame after the key before it."""
        for step, text in steps:
            if step in ("select", "compose"):
                self.browser.evaluate("__vezProbe.settled()")
            if step == "press":
                key = text if isinstance(text, Key) else Key.typed(text)
                self.until_the_page_waits(lambda: self.browser.press(key))
            elif step == "select":
                self.browser.evaluate(f"document.getElementById('typing')"
                                      f".setSelectionRange({text[0]}, {text[1]})")
            elif step == "compose":
                self.browser.press_for_input_method(Key.typed(text[-1]))
                self.browser.compose(text)
            elif step == "commit":
                self.until_the_page_waits(lambda: self.browser.commit(text))
            else:
                self.browser.cancel_composition()

    def assert_entry(self, keys, text, caret):
        """The page is the native program's after the keys, and the text input holds the line
        being edited with the caret at its cursor."""
        native = native_pages.NativeRun(REFERENCE_PAGES, keys)
        difference = pictures.differences(native.pages[len(keys)],
                                          self.browser.read_canvas("page"))
        self.assertIsNone(difference, f"the page after {keys}: {difference}")
        self.browser.evaluate("__vezProbe.settled()")
        self.assertEqual(self.browser.entry_field(), (text, caret, caret))

    # Each case: the steps, the keys that type the same on the keyboard, and the text input's
    # text and caret after them.
    @for_each_case(
        after_several_steps=([("press", "1"), ("compose", "5"), ("compose", "53"),
                              ("compose", "530"), ("commit", "530")], keys_for("1530"),
                             "1530", 4),
        as_another_word_than_its_last_step=([("press", "1"), ("compose", "5"),
                                             ("compose", "53"), ("commit", "7")],
                                            keys_for("17"), "17", 2),
        given_up=([("press", "1"), ("compose", "5"), ("compose", "53"), ("cancel", ""),
                   ("press", "2")], keys_for("12"), "12", 2),
        at_the_cursor_within_the_entry=([("press", "1"), ("press", "5"), ("press", "3"),
                                         ("press", Key.LEFT), ("press", Key.LEFT),
                                         ("compose", "7"), ("commit", "7")],
                                        keys_for("153") + [Key.LEFT] * 2 + keys_for("7"),
                                        "173", 2),
        # A keyboard takes up the word before the caret again to shorten or correct it.
        shortening_the_word_before_it=([("press", "1"), ("press", "5"), ("press", "3"),
                                        ("select", (0, 3)), ("compose", "15"),
                                        ("commit", "15")], keys_for("153\b"), "15", 2),
        correcting_the_word_before_it=([("press", "1"), ("press", "5"), ("press", "3"),
                                        ("select", (0, 3)), ("compose", "17"),
                                        ("compose", "173"), ("commit", "173")],
                                       keys_for("153\b\b73"), "173", 3))
    def test_a_composed_word_is_typed_once_when_it_is_finished(self, steps, keys, text, caret):
        self.play(steps)
        self.assert_entry(keys, text, caret)

    @for_each_case(finished=([("commit", "53")], keys_for("153"), "153", 3),
                   given_up=([("cancel", ""), ("press", "2")], keys_for("12"), "12", 2))
    def test_the_text_input_keeps_a_word_being_composed(self, end, keys, text, caret):
        # The key's echo is drawn before its wait; the text input takes the program's line in
        # the frame after it, which comes here once a word is being composed. The frame that
        # shows the first, empty, line has come before.
        self.browser.evaluate("__vezProbe.settled()")
        self.browser.hold_frames()
        self.play([("press", "1"), ("compose", "5")])
        self.assertGreater(self.browser.release_frames(), 0,
                           "the page asked for no frame to show the line in the text input")
        self.assertEqual(self.browser.entry_field(), ("5", 1, 1),
                         "the word being composed, after the frame that came meanwhile")
        self.play(end)
        self.assert_entry(keys, text, caret)

if __name__ == "__main__":
    unittest.main()
