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
from browser import Key, PageTestCase, keys_for  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
