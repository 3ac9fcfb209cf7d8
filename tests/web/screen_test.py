"""The page's screen as a user sees it, pixel by pixel: the page is scaled by whole factors, so
that its pixels stay crisp, and only the last step to the screen's size blends neighbouring
rows or columns. The page canvas is given stripes one pixel wide, as the program would draw
them, and the screen canvas is read back. After a resize the screen shows what a page loaded
at that size shows.

VEZ_WEB_SITE names the site folder.
"""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures  # noqa: E402
from browser import READ_CANVAS, Key, PageTestCase, keys_for  # noqa: E402

WHITE = (255, 255, 255)
BLUE = (0, 0, 170)

# Stripes one page pixel wide, one per row or one per column, shown as the program shows a page.
SHOW_STRIPES = """
((acrossRows, first, second) => {
  const bytes = new Uint8Array(640 * 350 * 4);
  for (let y = 0; y < 350; ++y)
    for (let x = 0; x < 640; ++x) {
      const colour = (acrossRows ? y : x) % 2 === 0 ? first : second;
      bytes.set([...colour, 255], (y * 640 + x) * 4);
    }
  vezPage.showPage(bytes.buffer, 0, 0, 350, 0, 14);
})
"""

# Bands of the page given other colours, each shown as the program shows the rows it changed,
# and the screen read back at once (before any frame) and again after a whole redraw of the
# same page: for each sequence of bands, the number of pixels that differ by more than a level.
SHOW_BANDS = """
((sequences) => {
  const bytes = new Uint8Array(640 * 350 * 4);
  const paint = (first, end, [a, b]) => {
    for (let y = first; y < end; ++y)
      for (let x = 0; x < 640; ++x) bytes.set([...((x + y) %% 3 ? a : b), 255], (y * 640 + x) * 4);
  };
  const show = (first, end) => vezPage.showPage(bytes.buffer, 0, first, end, 0, 14);
  const read = () => atob(%s('screen').rgb);
  const colours = [[[0, 0, 170], [255, 255, 85]], [[170, 0, 0], [85, 255, 255]],
                   [[0, 170, 0], [255, 85, 255]]];
  return sequences.map((bands) => {
    paint(0, 350, colours[0]);
    show(0, 350);
    bands.forEach(([first, end], i) => {
      paint(first, end, colours[1 + i %% 2]);
      show(first, end);
    });
    const banded = read();
    show(0, 350);
    const whole = read();
    // WebKit may round a blended channel one level apart from one drawing to the next.
    let differing = 0;
    for (let i = 0; i < whole.length; i += 3) {
      const apart = [0, 1, 2].map((c) => Math.abs(whole.charCodeAt(i + c) - banded.charCodeAt(i + c)));
      if (Math.max(...apart) > 1) ++differing;
    }
    return differing;
  });
})
""" % READ_CANVAS.strip()


class ScreenTest(PageTestCase):

    def test_every_page_row_and_column_shows_unblended_on_the_screen(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # Window sizes whose scaled page is shrunk a little in the last step, or not at all.
        for width, height in ((1280, 960), (1600, 1200)):
            self.browser.resize_and_wait(width, height)
            for across_rows in (True, False):
                lines = "rows" if across_rows else "columns"
                with self.subTest(window=f"{width} x {height}", stripes=f"one per {lines[:-1]}"):
                    self.browser.evaluate(
                        f"{SHOW_STRIPES}({json.dumps([across_rows, WHITE, BLUE])[1:-1]})")
                    screen = self.browser.read_canvas("screen")
                    self.assert_crisp(screen, across_rows, lines)

    def test_a_redrawn_band_leaves_the_screen_as_a_whole_redraw_does(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # Sizes whose last step blends rows, where a band's edges blend with the rows beside it.
        for width, height in ((1000, 750), (700, 525)):
            with self.subTest(window=f"{width} x {height}"):
                self.browser.resize_and_wait(width, height)
                # Each key redraws only its row's band of the screen, then Enter the whole
                # result screen; a resize redraws it all, on a canvas made afresh at another
                # size and back, so that nothing of the bands' drawing is left to it.
                for key in keys_for("153") + [Key.BACKSPACE, Key.LEFT, Key.ENTER]:
                    self.browser.type_key(key, ["waiting"])
                by_bands = self.browser.read_canvas("screen")
                self.browser.resize_and_wait(width + 4, height + 3)
                self.browser.resize_and_wait(width, height)
                whole = self.browser.read_canvas("screen")
                self.assertIsNone(pictures.differences(whole, by_bands),
                                  "screen pixels the bands left otherwise than a whole redraw")

    def test_the_bands_a_present_changes_show_as_a_whole_redraw_of_their_page(self):
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        sequences = {
            "one band": [(70, 84)],
            "one band twice": [(70, 84), (70, 84)],
            "a band then one below it": [(70, 84), (210, 224)],
            "a band then one above it": [(210, 224), (70, 84)],
            "a band then a wider one over it": [(70, 84), (56, 98)],
            "a band then a taller one from its top": [(70, 84), (70, 98)],
            "the last rows, then the first": [(336, 350), (0, 14)],
        }
        # Whole device pixels with a last step that blends rows, one that does not, and a
        # picture that starts between device pixels.
        for width, height in ((1000, 750), (1280, 960), (1001, 750)):
            self.browser.resize_and_wait(width, height)
            found = self.browser.evaluate(f"{SHOW_BANDS}({json.dumps(list(sequences.values()))})")
            for name, differing in zip(sequences, found):
                with self.subTest(window=f"{width} x {height}", bands=name):
                    self.assertEqual(differing, 0, "screen pixels unlike a whole redraw's")

    def test_a_resized_screen_shows_what_a_fresh_page_of_that_size_shows(self):
        # Each window differs from the one before it in both of the picture's device pixel
        # dimensions and of its crisp step's, but the last in one of them alone: the canvases
        # must follow the one that changed.
        cases = (
            ("the screen's width alone", [(802, 1000), (803, 1000)]),
            ("the crisp step's width alone", [(1281, 1000), (1279, 1000)]),
            ("the crisp step's height alone", [(1400, 1050), (800, 1000), (1000, 1000)]),
        )
        for name, windows in cases:
            with self.subTest(change=name, windows=windows):
                # A page loaded at the first window lays out afresh, whatever came before.
                self.browser.resize(*windows[0])
                self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
                for width, height in windows:
                    self.browser.resize_and_wait(width, height)
                resized = self.browser.read_canvas("screen")
                self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
                fresh = self.browser.read_canvas("screen")
                self.assertIsNone(pictures.differences(fresh, resized),
                                  "the resized screen against a fresh page of its size")

    def test_a_new_pixel_density_alone_redraws_the_screen_for_it(self):
        # A window moved to a screen of another density keeps its size in CSS pixels, and no
        # resize comes: the screen must follow the density all the same.
        self.browser.resize_at_density(1000, 750, 1)
        self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
        # Last, a window whose picture is a fraction of a device pixel wider and higher than
        # a whole number of them.
        steps = [((1000, 750), ratio) for ratio in (2, 1.25, 1.5, 3, 1)] + [((999, 800), 1.25)]
        for window, ratio in steps:
            with self.subTest(window=window, ratio=ratio):
                self.browser.resize_at_density(*window, ratio)
                self.browser.evaluate(f"__vezProbe.pixelRatio({ratio})")
                changed = self.browser.read_canvas("screen")
                # Drawn at the screen's own pixels: a canvas of fewer would be blurred up to
                # them, one of more shrunk down.
                width, height = self.browser.evaluate(
                    "(() => { const b = document.getElementById('screen')"
                    ".getBoundingClientRect(); return [b.width, b.height]; })()")
                self.assertEqual(changed[:2], (int(width * ratio + 0.5), int(height * ratio + 0.5)),
                                 f"the screen's canvas for a picture of {width} x {height}")
                # A key's band, drawn apart from the rest of the screen, stands where a whole
                # redraw (a resize to the same size) puts its rows.
                self.assertEqual(self.browser.type_key(Key.typed("1")), "waiting")
                typed = self.browser.read_canvas("screen")
                self.browser.evaluate("dispatchEvent(new Event('resize'))")
                self.assertIsNone(pictures.differences(self.browser.read_canvas("screen"), typed),
                                  "the screen after a key against a whole redraw")
                self.assertEqual(self.browser.open(self.server.url + "index.html"), "waiting")
                fresh = self.browser.read_canvas("screen")
                self.assertIsNone(pictures.differences(fresh, changed),
                                  "the screen after the density changed against a fresh page")

    def assert_crisp(self, screen, across_rows, lines):
        screen_width, screen_height, _ = screen
        page_extent = 350 if across_rows else 640
        screen_extent = screen_height if across_rows else screen_width
        unblended = set()
        blended = 0
        other_colours = []
        for at in range(screen_extent):
            page_at = (2 * at + 1) * page_extent // (2 * screen_extent)
            expected = WHITE if page_at % 2 == 0 else BLUE
            shown = (pictures.pixel(screen, screen_width // 3, at) if across_rows
                     else pictures.pixel(screen, at, screen_height // 3))
            if shown == expected:
                unblended.add(page_at)
            elif shown not in (WHITE, BLUE):
                blended += 1
            if any(not min(w, b) <= s <= max(w, b) for s, w, b in zip(shown, WHITE, BLUE)):
                other_colours.append((at, shown))
        blurred = sorted(set(range(page_extent)) - unblended)
        self.assertEqual(blurred[:10], [], f"{len(blurred)} page {lines} only blended")
        self.assertEqual(other_colours[:5], [], f"screen {lines} of other colours")
        if screen_extent % page_extent:
            self.assertGreater(blended, 0, f"the last step blends no screen {lines}")
        # Shrunk in the last step, never enlarged: between two page lines one blended line at
        # most.
        self.assertLess(blended, page_extent, f"blended screen {lines}")


if __name__ == "__main__":
    if not os.environ.get("VEZ_WEB_SITE"):
        sys.exit("VEZ_WEB_SITE must name the site folder")
    unittest.main()
