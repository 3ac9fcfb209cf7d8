"""The numeric keypad in the page: the browser's key says whether a keypad key types its digit
or acts as a cursor key (Num Lock, Shift and the system's rules already applied, keyboards
without Num Lock included), and the page follows it. The page canvas is compared with the native
program's page at the same wait.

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


def keypad_digit(digit):
    """The keypad key of a digit in its digit role; the native run gets the digit."""
    return Key(f"keypad {digit}", digit, digit, f"Numpad{digit}", 96 + int(digit), digit)


def keypad_cursor(name, extended_code, key, digit):
    """The keypad key of a digit in its cursor role."""
    return Key(f"keypad {name}", f"extended:{extended_code}", key, f"Numpad{digit}",
               {"Home": 36, "End": 35}[key])


class KeypadTest(PageTestCase):

    def test_keypad_keys_type_digits_or_move_as_the_browser_says(self):
        keys = ([keypad_digit(d) for d in "5300"] + [keypad_cursor("Home", 71, "Home", "7")] +
                [keypad_digit("1"), keypad_cursor("End", 79, "End", "1")] +
                [Key("keypad Enter", "\r", "Enter", "NumpadEnter", 13, "\r")] + keys_for(" "))
        native = native_pages.NativeRun(REFERENCE_PAGES, keys)
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        for i, key in enumerate(keys):
            difference = pictures.differences(native.pages[i], self.browser.read_canvas("page"))
            self.assertIsNone(difference, f"the page waiting for key {i} ({key}): {difference}")
            self.assertEqual(self.browser.type_key(key), "waiting")

    def test_keypad_digits_with_either_alt_held(self):
        # The left Alt held over keypad digits types the code they make when it is let go, the
        # right Alt held as well or not; the right Alt alone, as AltGr, lets them type their
        # digits. Pressed as a keyboard sends them, Alt's own key events included. An Alt
        # pressed before the page lost the focus was let go elsewhere: it is no longer held,
        # and the left Alt held as the focus comes back counts as the browser tells it.
        # Each case: the Alts pressed before the focus was lost, those pressed after it, those
        # let go after the digits, and what the digits 6 5 type. A 7 typed last wakes the
        # program whatever they typed.
        cases = (
            ([], ["AltLeft"], ["AltLeft"], "A"),
            ([], ["AltRight"], ["AltRight"], "65"),
            ([], ["AltRight", "AltLeft"], ["AltLeft", "AltRight"], "A"),
            (["AltRight"], [], ["AltLeft"], "A"),
            (["AltLeft"], ["AltRight"], ["AltRight"], "65"),
        )
        for before_blur, pressed, released, typed in cases:
            with self.subTest(before_blur=before_blur, pressed=pressed):
                native = native_pages.NativeRun(REFERENCE_PAGES, keys_for(typed + "7"))
                self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
                self.assertEqual(self.browser.after(lambda: self.browser.evaluate(f"""
                    (() => {{
                      const send = (type, key, code, altKey) => document.dispatchEvent(
                        new KeyboardEvent(type, {{ key, code, altKey, bubbles: true,
                                                   cancelable: true }}));
                      const before = {before_blur!r};
                      for (const alt of before) send('keydown', 'Alt', alt, true);
                      if (before.length) dispatchEvent(new FocusEvent('blur'));
                      for (const alt of {pressed!r}) send('keydown', 'Alt', alt, true);
                      for (const digit of '65') {{
                        send('keydown', digit, 'Numpad' + digit, true);
                        send('keyup', digit, 'Numpad' + digit, true);
                      }}
                      const released = {released!r};
                      released.forEach((alt, i) =>
                        send('keyup', 'Alt', alt, i + 1 < released.length));
                      send('keydown', '7', 'Digit7', false);
                      send('keyup', '7', 'Digit7', false);
                    }})()"""), ["waiting"]), "waiting")
                difference = pictures.differences(native.pages[-1],
                                                  self.browser.read_canvas("page"))
                self.assertIsNone(difference, f"the page after {before_blur}, the focus "
                                  f"lost, {pressed} with 6 5, then 7: {difference}")


if __name__ == "__main__":
    unittest.main()
