"""The symbol panel's full cells on a fresh install: a Wine prefix into which only the
setup program installed. Chosen on the options' "Half-Cells" page, each variant is drawn
with its own picture and does what the page says: "Digits by sliding" types punctuation
by a tap and the digit by a slide down to the right, "Punctuation by sliding" types
digits by a tap and the mark by a slide up to the left."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import fresh_install  # noqa: E402
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
from test_keyboard_typing import Keyboard  # noqa: E402

FRESH = fresh_install.FreshPrefix("keyboard-symbols")
CLIENT_CLASS = "ZendraClientMainWindow"
EDIT_CLASS = "E2eEditTarget"
DIALOG = "#32770"
PANEL_CLASS = "InputPanel"
OPTIONS = "Zendra Options"
DONE = 1  # the shell's OK button in a dialog's title row
# The "Half-Cells" page, the sheet's first.
CELLS_LIST, PUNCTUATION_BUTTON, DIGITS_BUTTON, CELLS_LINE = 2001, 2003, 2004, 2005
FULL_CELLS = 0  # the list's first item
LB_GETITEMRECT = 0x198
BM_GETCHECK = 0xF0
WM_GETTEXTLENGTH = 0x0E
DIGITS_LINE = "Digits are obtained by sliding"
PUNCTUATION_LINE = "Punctuations are obtained by sliding"
SIZE = 1  # the small keyboard, the largest a 240 x 320 screen holds
SIDE_BAR_RIGHT = 2  # the default "Side bar position"
DIAGONAL = 30  # pixels along each axis: beyond the default slide distance
installed = FRESH.installed


def picture_pixels(layout):
    """The raw RGB bytes of an installed small layout picture."""
    path = installed("Zendra bitmaps") / "small" / f"{layout}.png"
    return subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, check=True, timeout=60).stdout


def centre(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


@fresh_install.needs_keyboard_setup
class SymbolCellsTest(fresh_install.FreshInstallTestCase):
    FRESH = FRESH

    # ----- the device -----

    def start(self):
        """The host with its panel raised, the program to type into and the device's
        start-up run; Zendra, the only input method installed, is current."""
        device = self.device
        device.run(harness.HOST_EXE, "--show")
        device.wait_window(cls=PANEL_CLASS)
        device.run("tests/e2e/EditTarget.exe")
        device.wait_window(cls=EDIT_CLASS)
        device.run_startup_entries()
        device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown")

    def shot(self, name):
        print(f"screenshot: {self.device.screenshot(self.device.work / name)}", file=sys.stderr)

    def control(self, control_id):
        fields = self.device.probe("child", DIALOG, OPTIONS, control_id)[1].split()
        return tuple(int(v) for v in fields[1:5])

    def send(self, control_id, message, wparam=0, lparam=0):
        return int(self.device.probe("send", DIALOG, OPTIONS, control_id, message, wparam, lparam)[1])

    def line_length(self):
        return self.send(CELLS_LINE, WM_GETTEXTLENGTH)

    # ----- the keyboard -----

    def keyboard(self):
        left, top = self.device.wait_window(cls=CLIENT_CLASS)[:2]
        return Keyboard((left, top), SIZE, SIDE_BAR_RIGHT)

    def symbol_cells(self):
        """The symbol panel's cells in their order, as screen rectangles with inclusive bounds."""
        k = self.keyboard()
        return [(k.x0 + l, k.y0 + t, k.x0 + r, k.y0 + b)
                for layout, (l, t, r, b), _, _ in k.cells if layout.startswith("Symbol")]

    def symbol_rect(self):
        cells = self.symbol_cells()
        return (min(c[0] for c in cells), min(c[1] for c in cells), max(c[2] for c in cells) + 1,
                max(c[3] for c in cells) + 1)

    def symbol_cell(self, cell):
        left, top, right, bottom = self.symbol_cells()[cell]
        return (left + right) // 2, (top + bottom) // 2

    def wait_picture(self, layout):
        """Waits until the symbol panel on the screen is the installed picture of the layout."""
        expected = picture_pixels(layout)
        self.device.wait_for(lambda: self.device.pixels(self.symbol_rect()) == expected,
                             what=f"the symbol panel drawn as {layout}")

    def wait_edit(self, expected):
        kd.wait_edit_text(self.device, expected)

    def clear_edit(self):
        kd.clear_edit(self.device)

    # ----- the options -----

    def open_options(self):
        device = self.device
        device.run(installed("ZendraOptions.exe"))
        device.wait_window(cls=DIALOG, title=OPTIONS)
        device.wait_for(lambda: device.probe("child", DIALOG, OPTIONS, CELLS_LIST, check=False)[0] == 0,
                        what="the Half-Cells page")

    def close_options(self):
        """Done: the keyboard takes the options and comes back up."""
        device = self.device
        device.tap(*centre(self.control(DONE)))
        device.wait_gone(DIALOG, OPTIONS)
        device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown again")

    def choose_full_cells(self):
        device = self.device
        left, top, right, bottom = self.control(CELLS_LIST)
        device.tap(right - 8, (top + bottom) // 2)
        device.wait_for(lambda: device.probe("find", "ComboLBox", "-", 0, check=False)[1].endswith(" 1"),
                        what="the open list")
        item = device.probe("itemrect", "ComboLBox", "-", 0, LB_GETITEMRECT, FULL_CELLS)[1].split()
        device.tap(*centre(tuple(int(v) for v in item)))
        device.wait_for(lambda: self.line_length() == len(DIGITS_LINE), what=f"the line {DIGITS_LINE!r}")

    # ----- the case -----

    def test_full_cells_show_their_picture_and_type_the_other_set_by_sliding(self):
        with harness.Device("240x320", host=True, name="kbdsymbols") as device:
            self.device = device
            self.start()
            self.wait_picture("SymbolNormal")  # half cells after the install

            # "Full Cells": digits by sliding; the page says so, the panel shows punctuation.
            self.open_options()
            self.assertEqual(self.line_length(), 0)
            self.choose_full_cells()
            self.assertEqual(self.send(DIGITS_BUTTON, BM_GETCHECK), 1)
            self.shot("symbols-digits-by-sliding-options.png")
            self.close_options()
            self.wait_picture("SymbolPunctuation")
            self.shot("symbols-digits-by-sliding-keyboard.png")
            self.clear_edit()
            device.tap(*self.symbol_cell(0))  # "-"
            self.wait_edit("-")
            kd.slide(device, self.symbol_cell(0), DIAGONAL, DIAGONAL)
            self.wait_edit("-1")
            kd.slide(device, self.symbol_cell(9), DIAGONAL, DIAGONAL)  # from ")"
            self.wait_edit("-10")

            # Punctuation by sliding: the panel shows digits.
            self.open_options()
            self.assertEqual(self.line_length(), len(DIGITS_LINE))
            device.tap(*centre(self.control(PUNCTUATION_BUTTON)))
            device.wait_for(lambda: self.line_length() == len(PUNCTUATION_LINE),
                            what=f"the line {PUNCTUATION_LINE!r}")
            self.assertEqual(self.send(PUNCTUATION_BUTTON, BM_GETCHECK), 1)
            self.shot("symbols-punctuation-by-sliding-options.png")
            self.close_options()
            self.wait_picture("SymbolDigits")
            self.shot("symbols-punctuation-by-sliding-keyboard.png")
            self.clear_edit()
            device.tap(*self.symbol_cell(1))  # "2"
            self.wait_edit("2")
            kd.slide(device, self.symbol_cell(1), -DIAGONAL, -DIAGONAL)
            self.wait_edit("2!")
            kd.slide(device, self.symbol_cell(6), -DIAGONAL, -DIAGONAL)  # from "7"
            self.wait_edit("2!'")


if __name__ == "__main__":
    unittest.main(verbosity=2)
