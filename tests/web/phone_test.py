"""The page on a phone: held upright the screen stands at the top at full width, held sideways it
is as large as the window allows, 4:3 either way, and when an on-screen keyboard leaves less of
the page in view, the row being edited stays in view.

No engine's automation can shrink the visual viewport alone, as a keyboard does on iPhones:
those cases give the page a stand-in for window.visualViewport, cut as a keyboard cuts it.
Where the keyboard shrinks the whole window (Android, which the page asks for), the emulated
window itself is smaller.

VEZ_WEB_SITE names the site folder.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures  # noqa: E402
from browser import Key, PageTestCase, for_each_case, keys_for  # noqa: E402

TEXT_ROWS = 25
PROMPT_ROW = 16  # the main screen's frequency prompt
REASKED_ROW = 19  # the prompt again after "Redo from start"

STAND_IN_VIEW = r"""
(() => {
  const view = new EventTarget();
  let cut = null;
  let zoom = 1;
  let scrolled = 0;
  const value = (get) => ({ get, configurable: true });
  Object.defineProperties(view, {
    width: value(() => innerWidth / zoom), height: value(() => cut === null ? innerHeight : cut),
    offsetTop: value(() => scrolled), offsetLeft: value(() => 0), pageTop: value(() => scrolled),
    pageLeft: value(() => 0), scale: value(() => zoom),
  });
  Object.defineProperty(window, 'visualViewport', value(() => view));
  // The view cut to a height; with a scale, as a pinch zooms it; scrolled down by `top`.
  window.__cutView = (height, scale = 1, top = 0) => {
    cut = height;
    zoom = scale;
    scrolled = top;
    view.dispatchEvent(new Event('resize'));
  };
})();
"""

LAYOUT = """(() => {
  const b = document.getElementById('screen').getBoundingClientRect();
  const view = window.visualViewport;
  return { box: [b.left, b.top, b.width, b.height], window: [innerWidth, innerHeight],
           view: [view.offsetTop, view.height] };
})()"""


class PhoneTest(PageTestCase):

    def load(self, width, height):
        if self.browser.name == "chromium":
            # As a phone: its pixel density and its touch screen too.
            self.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                              deviceScaleFactor=3, mobile=True)
            self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True,
                              maxTouchPoints=1)
        else:
            self.browser.resize(width, height)
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")

    def layout(self):
        self.browser.evaluate("__vezProbe.frames(2)")
        return self.browser.evaluate(LAYOUT)

    def assert_row_in_view(self, layout, row, what):
        left, top, width, height = layout["box"]
        view_top, view_height = layout["view"]
        row_top = top + (row - 1) * height / TEXT_ROWS
        row_bottom = top + row * height / TEXT_ROWS
        self.assertGreaterEqual(row_top, view_top - 0.5, f"{what}: {layout}")
        self.assertLessEqual(row_bottom, view_top + view_height + 0.5, f"{what}: {layout}")

    def assert_largest_4_3(self, layout, what):
        left, top, width, height = layout["box"]
        room_width, room_height = layout["window"]
        self.assertAlmostEqual(width * 3, height * 4, delta=4, msg=f"{what}: {layout}")
        self.assertAlmostEqual(min(room_width, room_height * 4 / 3), width, delta=1,
                               msg=f"{what}: {layout}")
        self.assertAlmostEqual(left, (room_width - width) / 2, delta=1, msg=f"{what}: {layout}")

    @for_each_case(upright_390_x_844=[(390, 844), "top"],
                   sideways_844_x_390=[(844, 390), "centred"],
                   # Android: the keyboard shrinks the window.
                   upright_390_x_450_the_keyboard_up=[(390, 450), "top"])
    def test_the_screen_fits_a_phone(self, window, where):
        width, height = window
        self.load(width, height)
        layout = self.layout()
        self.assert_largest_4_3(layout, "the screen")
        top = layout["box"][1]
        # At the top, no row of the window stands above the screen.
        if where == "top":
            self.assertEqual(top, 0, f"the screen's top: {layout}")
        else:
            self.assertAlmostEqual(top, (height - layout["box"][3]) / 2, delta=1,
                                   msg=f"the screen's top: {layout}")
        self.assert_row_in_view(layout, PROMPT_ROW, "the prompt's row")

    # The window, the height in view with the keyboard up, and how far the view is scrolled
    # down (below the row, which must come down into it).
    @for_each_case(upright_390_x_844_450_in_view=[(390, 844), 450, 0],
                   upright_390_x_844_450_in_view_from_300_down=[(390, 844), 450, 300],
                   sideways_844_x_390_200_in_view=[(844, 390), 200, 0],
                   sideways_844_x_390_120_in_view=[(844, 390), 120, 0])
    def test_the_row_being_edited_stays_in_view_when_a_keyboard_cuts_the_view(self, window,
                                                                              in_view, down):
        self.add_page_script(STAND_IN_VIEW)
        self.load(*window)
        before = self.layout()
        # A key typed before the keyboard comes up: the screen moves with its echo just drawn.
        self.assertEqual(self.browser.type_key(Key.typed("1")), "waiting")
        self.browser.evaluate(f"__cutView({in_view}, 1, {down})")
        layout = self.layout()
        self.assertEqual(layout["view"], [down, in_view])
        self.assertEqual(layout["box"][2:], before["box"][2:], "the size stays")
        self.assert_row_in_view(layout, PROMPT_ROW, "the prompt's row")
        # A second item is refused and the prompt asked again, three rows lower.
        comma = Key(",", ",", ",", "Comma", 188, ",")
        for key in [comma] + keys_for("5\r"):
            self.assertEqual(self.browser.type_key(key), "waiting")
        self.assert_row_in_view(self.layout(), REASKED_ROW, "the prompt asked again")
        # The keyboard goes down: the screen is back where it was, and takes keys still.
        self.assertEqual(self.browser.type_key(Key.typed("7")), "waiting")
        self.browser.evaluate("__cutView(null)")
        self.assertEqual(self.layout()["box"], before["box"])
        self.assertEqual(self.browser.type_key(Key.typed("3")), "waiting")

    def test_a_screen_moved_into_view_shows_what_a_whole_redraw_shows(self):
        # A typed character's band is on the screen when the keyboard comes up and the screen
        # moves to keep the row in view, and again when it goes down and the screen moves back.
        self.add_page_script(STAND_IN_VIEW)
        self.load(844, 390)
        for in_view in (120, None):
            with self.subTest(in_view=in_view):
                self.assertEqual(self.browser.type_key(Key.typed("1")), "waiting")
                self.browser.evaluate(f"__cutView({'null' if in_view is None else in_view})")
                self.layout()
                moved = self.browser.read_canvas("screen")
                # A resize to the same size redraws the whole screen where it stands.
                self.browser.evaluate("dispatchEvent(new Event('resize'))")
                whole = self.browser.read_canvas("screen")
                # WebKit may round a blended channel one level apart from one drawing to the
                # next.
                self.assertIsNone(pictures.differences(whole, moved, tolerance=1),
                                  "the moved screen against a whole redraw")

    def test_a_view_zoomed_in_leaves_the_screen_where_it_stands(self):
        # Whoever zooms in chooses what to look at: the page moves nothing into view.
        self.add_page_script(STAND_IN_VIEW)
        self.load(844, 390)
        before = self.layout()
        self.browser.evaluate("__cutView(120, 2)")
        self.assertEqual(self.browser.type_key(Key.typed("1")), "waiting")
        self.assertEqual(self.layout()["box"], before["box"])


if __name__ == "__main__":
    unittest.main()
