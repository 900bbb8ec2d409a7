"""Where the calculator's design coordinates (the 240 x 320 face) land on a device
screen, the face's rectangles as the program's own table has them, and screenshots read
as pixels."""

import functools
import subprocess

import harness

# Skin areas the program draws nothing over (design coordinates), one at each corner
# of the face: the digit and operator block, the memory keys below key b, the outer tabs.
PLAIN_AREAS = [(40, 104, 240, 248), (0, 176, 40, 320), (0, 0, 70, 16), (170, 0, 240, 16)]
SAMPLE_STEP = 3

# Popup list metrics in design units: margin, close row, row height, side width.
POPUP_MARGIN = 4
POPUP_CLOSE_ROW = 12
POPUP_ROW = 20
POPUP_SIDE = 15
POPUP_PAGE = 10  # rows shown at once


TABLES_EXE = "tools/abacine-tables/abacine-tables.exe"
# The keys the tests press: button numbers of calc/keypad/ButtonId.h, tabs left to right.
BUTTONS = {"0": 1, "1": 2, "2": 3, "3": 4, "4": 5, "5": 6, "6": 7, "7": 8, "8": 9, "9": 10, ".": 11, "(": 12,
           ")": 13, "+": 14, "-": 15, "*": 16, "/": 17, "=": 18, "memory a": 21, "store": 25, "history": 42,
           "group": 44, "left delete": 46, "clear": 47}
TABS = {"tools tab": 0, "categories tab": 1, "units tab": 2, "exit tab": 4}


@functools.lru_cache(maxsize=None)
def design_layout(table="layout"):
    """Every design rectangle of a table of "abacine-tables" by its name: the face's
    ("layout": button.7, tab.0, result, ...) or the rate table editor's ("rates"), printed
    by the Windows build's tool under Wine."""
    tool = [str(harness.SOURCE / "tools" / "wine-run"), str(harness.win_build() / TABLES_EXE), table]
    out = subprocess.run(tool, stdout=subprocess.PIPE, check=True, timeout=120).stdout.decode()
    return {name: tuple(int(v) for v in values) for name, *values in (line.split() for line in out.splitlines())}


def design_rect(name):
    """A face rectangle by its layout name."""
    return design_layout()[name]


def keys(*names):
    """The design rectangles of the named keys and tabs."""
    return {n: design_rect(f"button.{BUTTONS[n]}" if n in BUTTONS else f"tab.{TABS[n]}") for n in names}


class Shot:
    """A screenshot's pixels as (r, g, b)."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def read_screenshot(path):
    data = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"], stdout=subprocess.PIPE,
                          check=True, timeout=60).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return Shot(int(fields[1]), int(fields[2]), data[pos + 1:])


def region(shot, rect):
    """The pixels of a screen rectangle, row by row."""
    left, top, right, bottom = rect
    return [shot.at(x, y) for y in range(top, bottom) for x in range(left, right)]


def region_changed(before, after, rect):
    return region(before, rect) != region(after, rect)


class Face:
    """Scaling by screen height: x doubles on 480 and 640; y is 3/4, 1, 3/2 or 2 times."""

    Y_SCALE = {240: (3, 4), 320: (1, 1), 480: (3, 2), 640: (2, 1)}

    def __init__(self, size):
        self.width, self.height = harness.parse_size(size)
        self.factor = 2 if self.height >= 480 else 1
        self.quarter = self.height in (240, 480)  # the "Qu" picture, laid out for y x 3/4

    def x(self, v):
        return v * self.factor

    def y(self, v):
        num, den = self.Y_SCALE[self.height]
        return v * num // den

    def point(self, x, y):
        return self.x(x), self.y(y)

    def rect(self, r):
        return self.x(r[0]), self.y(r[1]), self.x(r[2]), self.y(r[3])

    def display_rect(self, r):
        """A rectangle of the display band (result, input line): on a landscape screen the
        display reaches across the whole width."""
        left, top, right, bottom = self.rect(r)
        return left, top, right + max(0, self.width - self.x(240)), bottom

    def text(self, v):
        """A text size or a popup list's item width: larger by y's factor on the large screens."""
        return self.y(v) if self.height > 320 else v

    def centre(self, r):
        left, top, right, bottom = self.rect(r)
        return (left + right) // 2, (top + bottom) // 2

    def popup_rect(self, popup, rows):
        """The screen rectangle of a popup list (design origin, width in pixels) of so many rows."""
        x0, y0, width = popup
        left, top = self.popup_origin(popup, rows)
        right = left + self.text(width) + 2 * self.x(POPUP_SIDE) + 2 * self.x(POPUP_MARGIN)
        bottom = top + self.popup_height(rows)
        return left, top, right, bottom

    def popup_height(self, rows):
        return self.y(POPUP_CLOSE_ROW) + 2 * self.y(POPUP_MARGIN) + min(rows, POPUP_PAGE) * self.y(POPUP_ROW)

    def popup_origin(self, popup, rows):
        """A list taller than the room below its origin moves up onto the screen."""
        x0, y0, _ = popup
        left, top = self.point(x0, y0)
        return left, max(0, min(top, self.height - self.popup_height(rows)))

    def popup_row(self, popup, row, rows=POPUP_PAGE):
        """A point inside row `row` of an open popup list of so many rows."""
        left, top = self.popup_origin(popup, rows)
        rows_top = top + self.y(POPUP_MARGIN) + self.y(POPUP_CLOSE_ROW) - 1
        return (left + self.x(POPUP_MARGIN) + self.x(POPUP_SIDE) + 10,
                rows_top + row * self.y(POPUP_ROW) + self.y(POPUP_ROW) // 2)

    def corner_mismatches(self, shot, skin):
        """Sampled skin pixels of the plain areas that the screen does not show unchanged."""
        wrong = []
        for x0, y0, x1, y1 in PLAIN_AREAS:
            top, bottom = (y0 * 3 // 4, y1 * 3 // 4) if self.quarter else (y0, y1)
            for y in range(top, bottom, SAMPLE_STEP):
                for x in range(x0, x1, SAMPLE_STEP):
                    sx, sy = x * self.factor, y * self.factor
                    if shot.at(sx, sy) != skin.at(x, y):
                        wrong.append((x, y))
        return wrong
