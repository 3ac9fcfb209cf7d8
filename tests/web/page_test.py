"""The web page in each browser engine against the native program's pages.

VEZ_WEB_SITE names the site folder (index.html, vez.js, vez.wasm) and VEZ_REFERENCE_PAGES the
native build's reference_pages tool. A case types its keys one at a time, each once the page
waits for a key, and compares the page canvas (#page, 640 x 350) with the native page at the
same wait of the same keys.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import native_pages  # noqa: E402
import pictures  # noqa: E402
from browser import (BrowserError, Key, PageTestCase, SiteServer, for_each_case,  # noqa: E402
                     keys_for)

SITE = os.environ.get("VEZ_WEB_SITE", "")
REFERENCE_PAGES = os.environ.get("VEZ_REFERENCE_PAGES", "")
# An overflow typed at the main screen's prompt is reported on row 18; its failing location,
# four hexadecimal digits, a colon and four more, starts in column 40.
REPORT_ROW, LOCATION_COLUMN = 18, 40


def native(keys):
    return native_pages.NativeRun(REFERENCE_PAGES, keys)


class PageTest(PageTestCase):

    def open_page(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")

    def press(self, key):
        """Presses a key; the page then waits for the next one, or the run has ended."""
        return self.browser.type_key(key)

    def page(self):
        return self.browser.read_canvas("page")

    def assert_page(self, expected, what):
        difference = pictures.differences(expected, self.page())
        self.assertIsNone(difference, f"the page {what}: {difference}")

    def type_and_compare(self, keys, reference, report_at=None):
        """Types the keys, comparing the page with the native page before each and after the
        last; the run must end where the native one ends. The page at index `report_at` shows
        a report, compared apart from its failing location. Returns the state after the last
        key."""
        state = "waiting"
        for i, key in enumerate(keys):
            self.assertEqual(state, "waiting", f"the run ended before key {i} of {keys}")
            self.assert_page_at(reference, i, report_at == i, f"waiting for key {i} of {keys}")
            state = self.press(key)
        self.assertEqual(state, "ended" if reference.ended else "waiting",
                         f"the state after the keys {keys}")
        if state == "waiting":
            self.assert_page_at(reference, len(keys), report_at == len(keys),
                                f"after the keys {keys}")
        return state

    def assert_page_at(self, reference, i, report, what):
        if report:
            self.assert_report_page(reference, reference.pages[i], what)
        else:
            self.assert_page(reference.pages[i], what)

    def assert_report_page(self, reference, expected, what):
        """The failing location differs between builds: its cells must show hexadecimal
        digits in the report's colours; everything else equals the native page."""
        shown = self.page()
        location = [(REPORT_ROW, LOCATION_COLUMN + i) for i in range(9)]
        digits = location[:4] + location[5:]
        self.assertIsNone(
            pictures.differences(native_pages.without_cells(expected, digits),
                                 native_pages.without_cells(shown, digits)),
            f"the page {what}, apart from the failing location's digits")
        for name, picture in (("native", expected), ("web", shown)):
            text = native_pages.location_shown(reference, expected, picture, REPORT_ROW,
                                               LOCATION_COLUMN)
            self.assertRegex(text, "^[0-9A-F]{4}:[0-9A-F]{4}$",
                             f"the {name} page's failing location {what}")

    def test_every_wait_of_the_four_screens_equals_the_native_page(self):
        # The main screen and the echo of 15300, the result screen, the help screen and the
        # farewell screen, whose key ends the run.
        keys = keys_for("15300\r h\r Q\r ")
        reference = native(keys)
        self.open_page()
        self.assertEqual(self.type_and_compare(keys, reference), "ended")

    def test_the_line_editor_takes_its_keys_from_the_browser(self):
        # Editing keys, insert mode (the half cursor), the function-key line; Enter gives the
        # result screen. The browser's own actions on Backspace, Tab, F1 and Ctrl+letters must
        # not happen: their key events are kept from it.
        keys = (keys_for("153") + [Key.HOME, Key.DELETE, Key.INSERT] + keys_for("1") +
                [Key.END] + keys_for("00") + [Key.LEFT, Key.LEFT, Key.RIGHT, Key.RIGHT,
                                              Key.TAB, Key.BACKSPACE, Key.F1] +
                keys_for("\x14\x02\x06\x01\b\r"))
        self.open_page()
        self.assertEqual(self.type_and_compare(keys, native(keys)), "waiting")
        kept_from_browser = [k.name for k in keys
                             if k.key in ("Backspace", "Tab", "F1") or k.modifiers & Key.CTRL]
        events = self.browser.evaluate(
            "__vezProbe.keys.map((e) => [e.key, e.ctrlKey, e.defaultPrevented])")
        # A modifier's own key event (as a keyboard sends it) is no key of the line editor's.
        events = [e for e in events if e[0] in ("Backspace", "Tab", "F1")
                  or e[1] and e[0] != "Control"]
        self.assertEqual(len(events), len(kept_from_browser), events)
        self.assertEqual([name for name, e in zip(kept_from_browser, events) if not e[2]], [],
                         "keys whose default action the page left to the browser")

    def test_a_break_is_reported_on_the_page_and_its_key_ends_the_run(self):
        cases = [
            [Key.ctrl("c")],
            keys_for("15") + [Key.ctrl("c")],
            keys_for("15") + [Key.CTRL_PAUSE],
            keys_for("15300\r") + [Key.CTRL_PAUSE],
            keys_for("15300\r") + [Key.ctrl("c")],
        ]
        for typed in cases:
            with self.subTest(keys=typed):
                keys = typed + keys_for(" ")
                self.open_page()
                self.assertEqual(self.type_and_compare(keys, native(keys)), "ended")

    def test_an_overflow_is_reported_on_the_page_with_its_closing_wait(self):
        keys = keys_for("1E39\r")
        self.open_page()
        self.assertEqual(self.type_and_compare(keys, native(keys), report_at=len(keys)),
                         "waiting")
        self.assertEqual(self.press(Key.typed("x")), "ended")

    def test_each_bell_starts_one_square_800_hz_oscillator(self):
        # Keys the line editor cannot use sound the bell and change nothing; the digit after
        # them sounds nothing and lets a late oscillator show up.
        keys = [Key.ctrl("g"), Key.UP, Key.PAGE_UP] + keys_for("1")
        self.open_page()
        self.assertEqual(self.browser.bells(), [])
        self.assertEqual(self.type_and_compare(keys, native(keys)), "waiting")
        self.assertEqual(self.browser.bells(), [{"type": "square", "frequency": 800}] * 3)

    # Alt+Enter, and the button reached from the keyboard (Shift+Tab) and pressed with Enter,
    # then with Space.
    @for_each_case(alt_enter=[[Key.ALT_ENTER], [Key.ALT_ENTER]],
                   the_button_from_the_keyboard=[[Key.SHIFT_TAB, Key.ENTER],
                                                 [Key.SHIFT_TAB, Key.typed(" ")]])
    def test_full_screen_switches_on_and_off_and_gives_no_key(self, switch_on, switch_off):
        self.browser.needs("switch full screen")
        keys = keys_for("1")
        reference = native(keys)
        self.open_page()
        changes = self.browser.state_changes()
        for on, presses in ((True, switch_on), (False, switch_off)):
            for key in presses:
                self.browser.press(key)
            self.assertEqual(self.browser.evaluate(f"__vezProbe.fullScreen({str(on).lower()})"),
                             on)
        # Nothing reached the line editor: the digit typed next is the whole entry.
        self.assertEqual(self.browser.state_changes(), changes)
        self.assertEqual(self.browser.evaluate("document.activeElement.id"), "typing")
        self.assertEqual(self.type_and_compare(keys, reference), "waiting")

    def test_the_keyboard_alone_reaches_the_full_screen_button_and_leaves_the_page(self):
        # Tab is the line editor's; Shift+Tab, of no use to it, moves the focus as on any page:
        # to the full-screen button, where the focus shows, and on out of the page. Tab on the
        # button comes back to the entry; a key typed on the button is the entry's, and the
        # focus goes back with it.
        self.open_page()
        focused = lambda: self.browser.evaluate("document.activeElement.id")  # noqa: E731
        steps = [
            (keys_for("15"), "typing"),
            ([Key.SHIFT_TAB], "full-screen"),
            ([Key.TAB], "typing"),
            (keys_for("3") + [Key.SHIFT_TAB], "full-screen"),
            (keys_for("0"), "typing"),
        ]
        for keys, where in steps:
            with self.subTest(keys=keys):
                for key in keys:
                    if key.key == "Tab":
                        self.browser.press(key)
                    else:
                        self.assertEqual(self.press(key), "waiting")
                self.assertEqual(focused(), where)
        self.assert_page(native(keys_for("1530")).pages[-1], "after the keys")
        # The focus on the button shows: the button's corner of the window is drawn anew.
        around_button = self.browser.evaluate(
            "(() => { const b = document.getElementById('full-screen').getBoundingClientRect();"
            " return [b.left - 6, b.top - 6, b.width + 12, b.height + 12]; })()")
        unfocused = pictures.read_png(self.browser.screenshot())
        self.browser.press(Key.SHIFT_TAB)
        self.assertEqual(focused(), "full-screen")
        shown = pictures.read_png(self.browser.screenshot())
        left, top, width, height = (int(v) for v in around_button)
        changed = sum(1 for y in range(top, top + height) for x in range(left, left + width)
                      if pictures.pixel(shown, x, y) != pictures.pixel(unfocused, x, y))
        self.assertGreater(changed, 2 * (width + height), "no focus to be seen on the button")
        # The next Shift+Tab, its Shift pressed first as a keyboard does, is the browser's too,
        # which takes the focus on, out of the page (or round to the entry, where the browser's
        # own window takes none, as MiniBrowser's): the page keeps none of them from it, nor
        # types anything for them.
        self.browser.press(Key.SHIFT_TAB)
        self.assertNotEqual(focused(), "full-screen")
        self.assertEqual(self.browser.evaluate(
            "__vezProbe.keys.filter((e) => e.code === 'Tab' && e.shiftKey)"
            ".map((e) => e.defaultPrevented)"), [False] * 4)
        self.browser.evaluate("__vezProbe.settled()")
        self.assertEqual(self.browser.entry_field()[0], "1530")

    def test_the_logo_keys_combinations_are_left_to_the_browser(self):
        # Command+V pastes, Command+plus zooms, Command+R reloads: the page takes none of them
        # from the browser and types nothing for them; the digit typed next is the whole entry.
        keys = keys_for("7")
        reference = native(keys)
        self.open_page()
        kept = []
        self.assertEqual(self.browser.after(lambda: kept.extend(self.browser.evaluate("""
            (() => {
              const send = (type, key, code, metaKey) => {
                const event = new KeyboardEvent(type, { key, code, metaKey, bubbles: true,
                                                        cancelable: true });
                document.dispatchEvent(event);
                return event.defaultPrevented;
              };
              const prevented = [];
              for (const [key, code] of [['v', 'KeyV'], ['=', 'Equal'], ['r', 'KeyR']]) {
                prevented.push(send('keydown', key, code, true));
                send('keyup', key, code, true);
              }
              send('keydown', '7', 'Digit7', false);
              send('keyup', '7', 'Digit7', false);
              return prevented;
            })()""")), ["waiting"]), "waiting")
        self.assertEqual(kept, [False, False, False], "the browser's own action was prevented")
        self.assert_page(reference.pages[-1], "after the logo key's combinations and 7")

    def test_the_pages_own_sentences_take_the_browsers_text_size(self):
        # A reader who has the browser's text made larger reads the page's own sentences (the
        # one after a run, the one that says why the page cannot run) as large as any other.
        sizes = ("['again', 'notice'].map((id) => "
                 "parseFloat(getComputedStyle(document.getElementById(id)).fontSize))")
        self.open_page()
        plain = self.browser.evaluate(sizes)
        self.browser.call("Page.setFontSizes", fontSizes={"standard": 32})
        self.open_page()
        self.assertEqual([size / plain_size for size, plain_size in
                          zip(self.browser.evaluate(sizes), plain)], [2, 2])

    def test_the_text_input_stands_over_the_text_cursor(self):
        # A screen magnifier follows the caret, or the focus, to the focused text input: it
        # stands over the cell where the screen shows the cursor, as the line is typed and
        # edited, runs on into the next row, and at a pause.
        steps = [
            ([], 16, 55),
            (keys_for("15"), 16, 57),
            ([Key.HOME], 16, 55),
            (keys_for("1" * 30), 17, 5),
            ([Key.ESCAPE] + keys_for("15300\r"), 18, 57),
        ]
        self.open_page()
        self.browser.resize_and_wait(1000, 800)
        rectangle = ("(() => { const b = document.getElementById('%s').getBoundingClientRect();"
                     " return [b.left, b.top, b.width, b.height]; })()")
        left, top, width, height = self.browser.evaluate(rectangle % "screen")
        cell = (width * 8 / 640, height * 14 / 350)
        for keys, row, column in steps:
            with self.subTest(keys=keys):
                for key in keys:
                    self.assertEqual(self.press(key), "waiting")
                self.browser.evaluate("__vezProbe.settled()")
                shown = self.browser.evaluate(rectangle % "typing")
                expected = [left + (column - 1) * cell[0], top + (row - 1) * cell[1], *cell]
                for got, wanted in zip(shown, expected):
                    self.assertAlmostEqual(got, wanted, delta=0.5,
                                           msg=f"the text input at {shown}, the cursor's cell "
                                               f"at {expected}")

    def test_a_long_press_or_a_right_click_on_the_screen_brings_up_no_menu(self):
        # Nor on the row being typed, where the band of the key just typed lies over the
        # screen: the menu would offer to save or copy the picture. The press goes where the
        # browser sends it, to what stands at its point.
        self.open_page()
        self.assertEqual(self.press(Key.typed("1")), "waiting")
        self.assertFalse(self.browser.evaluate("document.getElementById('echo').hidden"),
                         "no band over the screen after a key")
        prevented = self.browser.evaluate("""
            ['echo', 'screen'].map((id) => {
              const box = document.getElementById(id).getBoundingClientRect();
              const x = box.left + box.width / 2, y = box.top + box.height / 2;
              const press = new MouseEvent('contextmenu', { clientX: x, clientY: y, button: 2,
                                                            bubbles: true, cancelable: true });
              document.elementFromPoint(x, y).dispatchEvent(press);
              return press.defaultPrevented;
            })""")
        self.assertEqual(prevented, [True, True], "on the band and on the rest of the screen")

    def test_a_key_named_by_a_word_types_nothing(self):
        # A dead key (the accent a layout holds for the next letter) and a key the browser
        # cannot name are no characters; the digit typed next is the whole entry.
        keys = keys_for("7")
        reference = native(keys)
        self.open_page()
        self.assertEqual(self.browser.after(lambda: self.browser.evaluate("""
            (() => {
              for (const [key, code] of [['Dead', 'Quote'], ['Unidentified', ''], ['7', 'Digit7']])
                for (const type of ['keydown', 'keyup'])
                  document.dispatchEvent(new KeyboardEvent(type, { key, code, bubbles: true,
                                                                   cancelable: true }));
            })()"""), ["waiting"]), "waiting")
        self.assert_page(reference.pages[-1], "after a dead key, an unnamed key and 7")

    @for_each_case(**{f"{width}_x_{height}": [width, height] for width, height in
                      ((1024, 768), (1280, 720), (1000, 800), (800, 800), (600, 900),
                       (801, 599), (333, 777), (390, 844))})
    def test_the_screen_keeps_4_3_centred_between_black_bars(self, width, height):
        main_screen = native([]).pages[0]
        samples = uniform_points(main_screen, 9)
        self.assertGreater(len(samples), 100)
        self.open_page()
        self.browser.resize_and_wait(width, height)
        left, top, box_width, box_height = box = self.browser.evaluate(
            "(() => { const b = document.getElementById('screen')"
            ".getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; })()")
        # The largest 4:3 box of whole pixels: 4 pixels wider and 3 higher would not fit.
        self.assertAlmostEqual(box_width * 3, box_height * 4, delta=4, msg=box)
        self.assertLessEqual(box_width, width + 0.5, box)
        self.assertLessEqual(box_height, height + 0.5, box)
        self.assertTrue(box_width + 4 > width or box_height + 3 > height,
                        f"a larger 4:3 box fits: {box}")
        self.assertAlmostEqual(left, width - box_width - left, delta=1, msg=box)
        # A window held upright has the screen at its top, clear of an on-screen
        # keyboard, with no row of the window above it; any other is centred.
        if height > width:
            self.assertEqual(top, 0, box)
        else:
            self.assertAlmostEqual(top, height - box_height - top, delta=1, msg=box)
        # The full-screen button stands clear of the screen wherever a bar has room for it.
        button = self.browser.evaluate(
            "(() => { const b = document.getElementById('full-screen')"
            ".getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; })()")
        # Its distance from the window's edges, as the style sheet has it.
        margin = self.browser.evaluate(
            "parseFloat(getComputedStyle(document.getElementById('full-screen')).right)")
        room = max(width - left - box_width, top, height - top - box_height)
        if room >= max(button[2:]) + 2 * margin:
            self.assertFalse(overlap(button, box), f"the button {button} over the screen {box}")
        # The page's controls may stand over the screen where no bar has room for them.
        controls = self.browser.evaluate(
            "Array.from(document.body.querySelectorAll('*'))"
            ".filter((e) => e.id !== 'screen' && e.id !== 'page')"
            ".map((e) => e.getBoundingClientRect()).filter((b) => b.width * b.height)"
            ".map((b) => [b.left, b.top, b.width, b.height])")
        shot = pictures.read_png(self.browser.screenshot())
        self.assertEqual(shot[:2], (width, height))
        self.assert_bars_black(shot, box, controls)
        self.assert_page_shown(shot, box, controls, main_screen, samples)

    def assert_bars_black(self, shot, box, controls):
        width, height = shot[:2]
        not_black = [(x, y) for y in range(height) for x in range(width)
                     if not any(inside(b, x, y) for b in [box] + controls)
                     and pictures.pixel(shot, x, y) != (0, 0, 0)]
        self.assertEqual(not_black[:5], [], f"pixels outside the screen's box {box}")

    def assert_page_shown(self, shot, box, controls, page, samples):
        left, top, box_width, box_height = box
        wrong = []
        for x, y in samples:
            sx = int(left + (x + 0.5) * box_width / 640)
            sy = int(top + (y + 0.5) * box_height / 350)
            if any(inside(b, sx, sy) for b in controls):
                continue
            expected, shown = pictures.pixel(page, x, y), pictures.pixel(shot, sx, sy)
            if max(abs(a - b) for a, b in zip(expected, shown)) > 2:
                wrong.append(((x, y), expected, shown))
        self.assertEqual(wrong[:5], [], f"of {len(wrong)} page pixels the screen does not show")

    def test_a_key_or_a_tap_after_the_end_starts_a_fresh_run(self):
        # The first run switches the function-key line on (Ctrl+T) and ends by quitting or
        # with a report; the new run's main screen is the first one of a fresh run.
        main_screen = native([]).pages[0]
        result = keys_for("15300\r")
        result_reference = native(result)
        starts = {"a key": lambda: self.press(Key.typed("x")),
                  "a tap": lambda: self.browser.tap_at(512, 384)}
        for ending, report_at in (("\x14Q\r ", None), ("\x141E39\r ", 6)):
            for start_name, start in starts.items():
                with self.subTest(ending=ending, start=start_name):
                    keys = keys_for(ending)
                    self.open_page()
                    self.assertEqual(self.type_and_compare(keys, native(keys), report_at),
                                     "ended")
                    # The run gave the display back as it found it: the screen is black.
                    _, _, screen = self.browser.read_canvas("screen")
                    self.assertFalse(any(screen), "the screen after the run is not black")
                    # Below it, the page says how to run vez again.
                    self.assertEqual(self.browser.evaluate(
                        "(() => { const again = document.getElementById('again');"
                        " return again.getClientRects().length ? again.textContent : null; })()"),
                        "Press any key or tap to run vez again")
                    self.assertEqual(start(), "waiting")
                    self.assert_page(main_screen, "of the new run")
                    # The new run takes keys: 15300 and Enter give the result screen.
                    self.assertEqual(self.type_and_compare(result, result_reference), "waiting")

    def test_keys_typed_ahead_past_the_end_of_a_run_are_no_keys_of_the_next(self):
        # Q, Enter, the farewell screen's key and a 7 come in one go: the run ends on the
        # blank, and the next run starts with nothing typed.
        self.open_page()
        burst = """
            for (const [key, code] of [['q', 'KeyQ'], ['Enter', 'Enter'], [' ', 'Space'],
                                       ['7', 'Digit7']]) {
              const press = { key, code, bubbles: true, cancelable: true };
              document.dispatchEvent(new KeyboardEvent('keydown', press));
              document.dispatchEvent(new KeyboardEvent('keyup', press));
            }"""
        self.assertEqual(self.browser.after(lambda: self.browser.evaluate(burst), ["ended"]),
                         "ended")
        self.assertEqual(self.press(Key.typed("x")), "waiting")
        self.assert_page(native([]).pages[0], "of the run after the one the keys ended")

    def test_keys_pressed_while_the_program_loads_reach_it_in_order(self):
        # The program is held back until the keys have been pressed: the page is loading.
        self.open_page_still_loading()
        keys = keys_for("15") + [Key.LEFT] + keys_for("4\r")
        for key in keys:
            self.browser.press(key)
        # 145 and Enter: the result screen's pause waits.
        self.let_program_load()
        self.assert_page(native(keys).pages[-1], "after the keys pressed while it loaded")

    def test_a_host_that_gives_the_program_another_type_still_runs_it(self):
        # Where a host does not give vez.wasm the type that lets a browser compile it while it
        # downloads, the page compiles it once it has arrived.
        with SiteServer(SITE, wasm_type="application/octet-stream") as site:
            self.browser.navigate(site.url + "index.html")
            self.assertEqual(self.browser.reach(["waiting", "stopped"], 0)[0], "waiting")
            self.assert_page(native([]).pages[0], "served with another type")


def inside(box, x, y):
    """Whether the pixel (x, y) touches the box (left, top, width, height)."""
    left, top, width, height = box
    return left - 1 <= x <= left + width and top - 1 <= y <= top + height


def overlap(first, second):
    """Whether two boxes (left, top, width, height) share any area."""
    return (first[0] < second[0] + second[2] and second[0] < first[0] + first[2] and
            first[1] < second[1] + second[3] and second[1] < first[1] + first[3])


def uniform_points(picture, size):
    """Points on a grid whose size x size neighbourhood has one colour."""
    width, height, _ = picture
    half = size // 2
    points = []
    for y in range(half, height - half, 7):
        for x in range(half, width - half, 7):
            colour = pictures.pixel(picture, x, y)
            if all(pictures.pixel(picture, x + dx, y + dy) == colour
                   for dy in range(-half, half + 1) for dx in range(-half, half + 1)):
                points.append((x, y))
    return points


if __name__ == "__main__":
    if not SITE or not REFERENCE_PAGES:
        sys.exit("page_test: set VEZ_WEB_SITE and VEZ_REFERENCE_PAGES")
    try:
        unittest.main()
    except BrowserError as error:
        sys.exit(f"page_test: {error}")
