"""The native program's pages at each wait for a key of a scripted run at the console, from the
reference_pages tool of the native build."""

import os
import shutil
import subprocess
import tempfile

import pictures

CELL_WIDTH, CELL_HEIGHT = 8, 14


class NativeRun:
    """pages[i] is the page while the run waits for key i of `keys` (browser.Key); one page
    more when the run still waits after the last key."""

    def __init__(self, tool, keys):
        if not os.access(tool, os.X_OK):
            raise RuntimeError(f"no reference_pages tool at {tool}")
        folder = tempfile.mkdtemp(prefix="vez-native-")
        try:
            subprocess.run([tool, folder] + [key.native for key in keys], check=True,
                           timeout=120)
            names = sorted(n for n in os.listdir(folder) if n.startswith("page-"))
            self.pages = [pictures.read_ppm(os.path.join(folder, n)) for n in names]
            with open(os.path.join(folder, "font.bin"), "rb") as file:
                self.font = file.read()
        finally:
            shutil.rmtree(folder)
        self.ended = len(self.pages) == len(keys)
        if len(self.pages) not in (len(keys), len(keys) + 1):
            raise RuntimeError(f"{len(self.pages)} native pages for {len(keys)} keys")

    def glyph(self, code):
        return self.font[code * CELL_HEIGHT:(code + 1) * CELL_HEIGHT]


def cell_pixels(picture, row, column):
    """The 8 x 14 pixels of a text cell (row and column from 1), row by row."""
    left, top = (column - 1) * CELL_WIDTH, (row - 1) * CELL_HEIGHT
    return [pictures.pixel(picture, left + x, top + y)
            for y in range(CELL_HEIGHT) for x in range(CELL_WIDTH)]


def drawn_glyph(glyph, foreground, background):
    return [foreground if glyph[y] & (0x80 >> x) else background
            for y in range(CELL_HEIGHT) for x in range(CELL_WIDTH)]


def read_cell(run, picture, row, column, foreground, background, characters):
    """The one of `characters` that the cell shows in the given colours, or None."""
    shown = cell_pixels(picture, row, column)
    for character in characters:
        if shown == drawn_glyph(run.glyph(ord(character)), foreground, background):
            return character
    return None


def without_cells(picture, cells, colour=(255, 0, 255)):
    """The picture with the given text cells painted over in one colour."""
    width, height, pixels = picture
    changed = bytearray(pixels)
    for row, column in cells:
        for y in range((row - 1) * CELL_HEIGHT, row * CELL_HEIGHT):
            for x in range((column - 1) * CELL_WIDTH, column * CELL_WIDTH):
                changed[(y * width + x) * 3:(y * width + x) * 3 + 3] = bytes(colour)
    return width, height, bytes(changed)


def location_shown(run, expected, shown, row, column):
    """The failing location that a page shows from the cell (row, column) on, in the colours of
    the report on the native page `expected` (taken from its colon), as nine characters with
    "?" for a cell that shows no hexadecimal digit or colon."""
    colon = dict(zip(drawn_glyph(run.glyph(ord(":")), True, False),
                     cell_pixels(expected, row, column + 4)))
    if len(colon) != 2:
        raise RuntimeError("the native page shows no colon where the location's colon stands")
    return "".join(read_cell(run, shown, row, column + i, colon[True], colon[False],
                             "0123456789ABCDEF:") or "?" for i in range(9))
