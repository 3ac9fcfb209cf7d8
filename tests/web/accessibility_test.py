"""A screen reader hears what the screen says: read through Chromium's accessibility tree (in
Firefox, its nodes found by their accessible roles), the page's live log holds the lines written since the last wait for a key, in order, the focused
text field holds the line being edited with the caret at its cursor, and the canvas has a text
alternative.

VEZ_WEB_SITE names the site folder.
"""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Key, PageTestCase, keys_for  # noqa: E402

PROMPT = "TRANSMIT FREQUENCY IN kHz?"
MAIN_SCREEN = [
    "VER. 1.00", "HALF-WAVE AERIAL SIZING TOOL", "10/20/91",
    "What we will be doing here is calculating", "the length of wire needed to receive a",
    "a shortwave station based on the station's transmit frequency.",
    "Due to space limitations, some lengths are impractical.",
    "** This formula results in a half-wave antenna **.", "TAV Software", "Tarly, QM",
    "T", "A", "V", "Press Q to Quit or H for Help", PROMPT,
]
HELP_SCREEN = [
    "Enter the frequency of the station you desire to receive at the",
    "TRANSMIT FREQUENCY in kHz prompt",
    "Remember that rather than cutting an antenna for a specific band",
    "you would be better off to determine the center band of a particular",
    "band and use that for the base frequency.",
    "For example if you were wanting to listen to a frequency in the",
    "19 meter band (15100kHz-15600kHz) figure the antenna for the",
    "frequency of 15300kHz.", "468000", "------------", "desired frequency in kHz",
    "Press any key to exit to main menu?",
]

FAREWELL_SCREEN = [
    "Address your questions and comments to:", "Thomas A. Vance", "Post Office Box 1020",
    "Tarly, QM 20457-1020", "Press Any Key To Continue?",
]


def spoken(text):
    """The text as a screen reader says it: runs of blanks count as one."""
    return " ".join(text.split())


class AccessibilityTest(PageTestCase):

    def setUp(self):
        super().setUp()
        if self.browser.name == "chromium":
            self.browser.call("Accessibility.enable")
        else:
            self.browser.needs("find nodes by their accessible role")
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")

    # Chromium: the whole tree, text and values as the tree has them.

    def tree(self):
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        return {node["nodeId"]: node for node in nodes if not node.get("ignored")}

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value", "")

    def texts_under(self, tree, node):
        if self.role(node) == "StaticText":
            return [self.name(node)]
        return [text for child in node.get("childIds", []) if child in tree
                for text in self.texts_under(tree, tree[child])]

    def log_lines(self):
        """The live log's lines, each paragraph's text. Chromium's tree gives the text itself;
        Firefox's automation finds the nodes by their accessible role, and the page gives their
        text."""
        if self.browser.name != "chromium":
            logs = self.browser.accessible_nodes("log", "Screen")
            self.assertEqual(len(logs), 1, "one live log")
            self.assertEqual(self.browser.on_nodes("(log) => log.ariaLive", logs), "polite")
            paragraphs = self.browser.accessible_nodes("paragraph", within=logs[0])
            return [spoken(text) for text in self.browser.on_nodes(
                "(...paragraphs) => paragraphs.map((p) => p.textContent)", paragraphs)]
        tree = self.tree()
        logs = [node for node in tree.values() if self.role(node) == "log"]
        self.assertEqual(len(logs), 1, "one live log")
        log = logs[0]
        self.assertEqual(self.name(log), "Screen")
        self.assertEqual({p["name"]: p.get("value", {}).get("value")
                          for p in log.get("properties", []) if p["name"] == "live"},
                         {"live": "polite"})
        return [spoken("".join(self.texts_under(tree, tree[child])))
                for child in log.get("childIds", []) if child in tree]

    def paragraphs_heard(self):
        """The text of every paragraph of the page that a screen reader reaches."""
        if self.browser.name != "chromium":
            return [spoken(text) for text in self.browser.on_nodes(
                "(...paragraphs) => paragraphs.map((p) => p.textContent)",
                self.browser.accessible_nodes("paragraph"))]
        tree = self.tree()
        return [spoken("".join(self.texts_under(tree, node))) for node in tree.values()
                if self.role(node) == "paragraph"]

    def entry(self):
        """The focused text field's name and value, and its caret, once the page has shown
        the line in it."""
        self.browser.evaluate("__vezProbe.settled()")
        caret = self.browser.evaluate("document.activeElement.selectionStart")
        if self.browser.name != "chromium":
            fields = self.browser.accessible_nodes("textbox", "Entry")
            self.assertEqual(len(fields), 1, "one text field named Entry")
            value, focused = self.browser.on_nodes(
                "(field) => [field.value, document.activeElement === field]", fields)
            self.assertTrue(focused, "the text field has the focus")
            return "Entry", value, caret
        focused = [node for node in self.tree().values()
                   if self.role(node) == "textbox"
                   and any(p["name"] == "focused" and p["value"]["value"]
                           for p in node.get("properties", []))]
        self.assertEqual(len(focused), 1, "one text field has the focus")
        node = focused[0]
        return self.name(node), node.get("value", {}).get("value", ""), caret

    def images(self):
        """The accessible names of the page's images."""
        if self.browser.name != "chromium":
            return self.browser.on_nodes(
                "(...images) => images.map((i) => i.ariaLabel)",
                self.browser.accessible_nodes("image"))
        return [self.name(node) for node in self.tree().values() if self.role(node) == "image"]

    def type(self, text_or_keys):
        keys = keys_for(text_or_keys) if isinstance(text_or_keys, str) else text_or_keys
        state = None
        for key in keys:
            state = self.browser.type_key(key)
        return state

    def test_sizing_a_wire_is_heard_line_by_line(self):
        self.assertEqual(self.log_lines(), MAIN_SCREEN)
        self.assertEqual(self.type("15300\r"), "waiting")
        self.assertEqual(self.log_lines(), [
            PROMPT + " 15300", "15300 Khz was the frequency you entered",
            "That frequeny would require a wire", "30.58824 feet in length.",
            "<<press any key to continue>>?"])
        # The pause's key: the main screen again, its prompt last, and not the pause once more.
        self.assertEqual(self.type(" "), "waiting")
        self.assertEqual(self.log_lines(), MAIN_SCREEN)

    def test_help_and_the_farewell_are_heard_line_by_line(self):
        for letter, screen in (("h", HELP_SCREEN), ("q", FAREWELL_SCREEN)):
            with self.subTest(letter=letter):
                self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
                self.assertEqual(self.type(letter + "\r"), "waiting")
                self.assertEqual(self.log_lines(), [PROMPT + " " + letter] + screen)

    def test_a_report_and_its_closing_wait_are_heard(self):
        hit_any_key = re.escape("Hit any key to return to system")
        run_again = "Press any key or tap to run vez again"
        cases = [
            ("1E39\r", [re.escape(PROMPT + " 1E39"),
                        r"Overflow in module VEZ at address [0-9A-F]{4}:[0-9A-F]{4}",
                        hit_any_key]),
            ("15\x03", [re.escape(PROMPT + " 15*Break*"), hit_any_key]),
        ]
        for typed, expected in cases:
            with self.subTest(typed=typed):
                self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
                self.assertEqual(self.type(typed), "waiting")
                lines = self.log_lines()
                self.assertEqual(len(lines), len(expected), lines)
                for line, pattern in zip(lines, expected):
                    self.assertRegex(line, "^" + pattern + "$")
                # The closing wait's key ends the run: the page says how to start another.
                self.assertEqual(self.type(" "), "ended")
                self.assertEqual(self.log_lines()[-1], run_again)
                # Once: the sentence on the page is the log's, not a second one to read.
                self.assertEqual(self.paragraphs_heard().count(run_again), 1)

    def test_the_entry_is_in_the_focused_field_as_it_is_typed_and_edited(self):
        steps = [
            ("153", "153", 3),
            ([Key.LEFT, Key.LEFT], "153", 1),
            ([Key.INSERT] + keys_for("0"), "1053", 2),
            ([Key.HOME, Key.DELETE], "053", 0),
            ([Key.END, Key.BACKSPACE], "05", 2),
            ([Key.ESCAPE], "", 0),
            # Ctrl+A and Ctrl+D as the glyphs the screen shows, each three bytes of UTF-8
            ("7\x01\x04", "7\u263a\u2666", 3),
        ]
        self.assertEqual(self.entry(), ("Entry", "", 0))
        for keys, value, caret in steps:
            with self.subTest(keys=keys):
                self.assertEqual(self.type(keys), "waiting")
                self.assertEqual(self.entry(), ("Entry", value, caret))
        # Enter ends the entry: the result screen's pause has no line in the field.
        self.assertEqual(self.type([Key.ESCAPE] + keys_for("15300\r")), "waiting")
        self.assertEqual(self.entry()[1].strip(), "")

    def test_the_page_is_one_main_landmark_that_holds_all_there_is(self):
        # A screen reader's list of landmarks leads to the program: one main region, with the
        # screen, its text, the entry and the button in it.
        wanted = {"button": "Full screen", "image": None, "log": "Screen", "textbox": "Entry"}
        if self.browser.name != "chromium":
            mains = self.browser.accessible_nodes("main")
            self.assertEqual(len(mains), 1, "one main landmark")
            inside = {role: len(self.browser.accessible_nodes(role, name, within=mains[0]))
                      for role, name in wanted.items()}
            self.assertEqual(inside, dict.fromkeys(wanted, 1))
            return
        tree = self.tree()
        mains = [node for node in tree.values() if self.role(node) == "main"]
        self.assertEqual(len(mains), 1, "one main landmark")

        def under(node):
            for child in node.get("childIds", []):
                if child in tree:
                    yield tree[child]
                    yield from under(tree[child])
        inside = {(self.role(node), self.name(node) if wanted[self.role(node)] else None)
                  for node in under(mains[0]) if self.role(node) in wanted}
        self.assertEqual(inside, set(wanted.items()))

    def test_the_screen_has_a_text_alternative(self):
        images = self.images()
        self.assertEqual(len(images), 1, images)
        self.assertRegex(images[0], r"^The screen of vez\b.*its text follows$")
        # And its text does follow: nothing a screen reader reaches stands between the two.
        between = self.browser.evaluate("""(() => {
            const all = Array.from(document.body.querySelectorAll('*'));
            return all.slice(all.indexOf(document.getElementById('screen')) + 1,
                             all.indexOf(document.getElementById('log')))
              .filter((e) => e.getClientRects().length > 0 && !e.closest('[aria-hidden=true]'))
              .map((e) => e.id || e.tagName);
        })()""")
        self.assertEqual(between, [])


if __name__ == "__main__":
    unittest.main()
