"""The calculator in units mode on a 240 x 320 device: 1 mile converted to kilometres
with the installed length category, the converted value taken over as the input by a
tap on the lower value box and the conversion run the other way (so the value reaches
memory.mem at close), and the two unit dialogs opened from the tools list. Then a
currency rate edited in the rate table and the table rebased on another currency,
found again in the category file and on the screen after a restart. Abacine.exe and
the built data folder are copied into a Wine prefix of its own with the registry value
of the data folder."""

import shutil
import struct
import sys
import unittest
from datetime import date
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import Face, design_layout, design_rect, keys, region, region_changed  # noqa: E402

CALC = calculator_install.Installation("calculator-units", "AbacineUnits")
BUILD, CLASS = calculator_install.BUILD, calculator_install.CLASS
FOLDER, INSTALLED, DATA = CALC.folder, CALC.installed, CALC.data
EXE = BUILD / "calc" / "shell" / "Abacine.exe"
DATA_SOURCE = BUILD / "abacine-data"

KEYS = keys("1", "2", "=", "clear", "tools tab", "categories tab", "units tab", "exit tab")
TOOLS_TAB, CATEGORIES_TAB, UNITS_TAB, EXIT_TAB = (KEYS[t] for t in ("tools tab", "categories tab", "units tab",
                                                                    "exit tab"))
CATEGORY_LIST = (35, 16, 70)
CURRENCY = 9  # the last of the installed categories
UPPER_VALUE_BOX = design_rect("unit_box.0")
LOWER_VALUE_BOX = design_rect("unit_box.1")
DISPLAY = design_rect("display")
TOOLS_LIST = (5, 16, 100)
ADD_UNIT_ITEM, EDIT_UNIT_VALUE = 4, 5
RATES = design_layout("rates")
RATE_CANCEL, RATE_OK, RATE_UP, RATE_DOWN = (RATES[n] for n in ("rate_cancel", "rate_ok", "rate_up", "rate_down"))
RATE_CHANGE = RATES["rate_change"]
(MAX_SCROLL,) = RATES["rate_max_scroll"]
UNITS_PER_COLUMN = 20  # cells run down the names, then the rates, then the dates
DESIGN_WIDTH = 240  # the face's
ROW_GAP = 2  # left clear below a row
FACE_BELOW_DISPLAY = (0, 104, 240, 320)  # the keys and labels, away from the caret
UNIT_ITEM_BUTTONS = (0, 60, 240, 100)  # "Add Item" and "Change Item" of the category dialog
POPUP_BACKGROUND = (200, 200, 200)
TOOLS_ROWS = 7
CATEGORIES = 10  # the installed categories: rows of the category list
SHOW_KEYBOARD_ID, RATE_FIELD, ADD_ITEM_ID, OK_ID, CANCEL_ID = 1072, 1002, 1090, 1, 2
RATE_FOCUS = ("Edit", RATE_FIELD)
CATEGORY_TEXT = ("Edit", 1001)  # the combo box's own edit
UNITS_SLOT = 11
KILOMETRES = 2.0  # typed into the lower box after the swap


NAME_FRAME = 4  # the frame of a unit name box, left out
NAME_BOXES = tuple((left + NAME_FRAME, top + NAME_FRAME, right - NAME_FRAME, bottom - NAME_FRAME)
                   for left, top, right, bottom in (design_rect("unit_box.2"), design_rect("unit_box.3")))
NEXT_SKIN = 1
CONTRAST = 80  # luminance steps between a name's strokes and its box
STROKE_PIXELS = 30


def luminance(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def stroke_pixels(shot, rect):
    """Pixels of a box that stand out from its most common colour: the strokes of its text."""
    pixels = region(shot, rect)
    back = luminance(max(set(pixels), key=pixels.count))
    return sum(1 for p in pixels if abs(luminance(p) - back) > CONTRAST)


def rate_cell(column, row):
    """A cell of the rate table unscrolled: column 0 names, 1 rates, 2 dates."""
    return RATES[f"rate_cell.{column * UNITS_PER_COLUMN + row}"]


SHOWN_CELLS = [r for name, r in RATES.items() if name.startswith("rate_cell.")]
TABLE_BOTTOM = max(r[3] for r in SHOWN_CELLS)
RATE_LABELS = (0, 0, DESIGN_WIDTH, rate_cell(0, 0)[1])
# Every row but the first, which the editing field covers.
RATE_ROWS_BELOW_FIRST = (0, rate_cell(0, 1)[1], DESIGN_WIDTH, TABLE_BOTTOM)
# Empty when rows 18 and 19 are the first shown.
RATE_BELOW_LAST_TWO = (rate_cell(0, 0)[0], rate_cell(0, 2)[1] + ROW_GAP, rate_cell(2, 0)[2], TABLE_BOTTOM)


def category_fields(name):
    return (DATA / f"{name}.dat").read_bytes().decode("utf-16-le").split(";")


def category_header(name):
    fields = category_fields(name)
    return [int(f) for f in fields[1:5]], fields[5::3]


def category_units(name):
    """(name, rate text, date text) of every unit."""
    fields = category_fields(name)[5:65]
    return [tuple(fields[i:i + 3]) for i in range(0, 60, 3)]


@unittest.skipUnless(EXE.exists() and (DATA_SOURCE / "Length.dat").exists(), f"no {EXE} or data")
class CalculatorUnitsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        CALC.prepare()
        shutil.copytree(DATA_SOURCE, DATA)
        shutil.copy(EXE, INSTALLED / "Abacine.exe")
        CALC.set_registry("HKLM\\Software\\Tarvine\\Abacine", "path", f"C:\\{FOLDER}\\AbacineData")

    @classmethod
    def tearDownClass(cls):
        CALC.end()

    def shot(self, device, name):
        return calculator_install.shot(device, name)

    def wait_for(self, device, what, condition, timeout=harness.WAIT_TIMEOUT):
        """Screenshots until condition(shot) holds; returns that shot."""
        return calculator_install.wait_for_shot(self, device, what, condition, timeout)

    def tap(self, device, face, rect):
        device.tap(*face.centre(rect))

    def start(self, device, face):
        """Starts the calculator; the shot of its face once drawn."""
        device.run(INSTALLED / "Abacine.exe")
        device.wait_window(cls=CLASS)
        self.wait_for(device, "the face", lambda s: s.at(120, 200) != (0, 0, 0))
        return calculator_install.settled(self, device, "the face drawn", face.rect(FACE_BELOW_DISPLAY))

    def shown(self, device, face, what, action, before, rect=None):
        """Does action() and waits until the display (or rect) shows something else than
        before, the caret left out."""
        rect = face.rect(rect) if rect else None
        action()
        return self.wait_for(device, what, lambda s: calculator_install.display_changed(face, before, s, rect))

    def press(self, device, face, keys):
        """Taps the keys, each once the display shows the one before."""
        for key in keys:
            self.shown(device, face, f"the key {key!r} on the display", lambda k=key: self.tap(device, face, KEYS[k]),
                       self.shot(device, "before-key"))

    def popup(self, device, face, what, tab, popup, rows, row):
        """Opens a popup list from a tab and taps one of its rows; waits until it has closed."""
        rect = face.popup_rect(popup, rows)
        calculator_install.shot_step(self, device, what, lambda: self.tap(device, face, tab),
                                     lambda s: region(s, rect).count(POPUP_BACKGROUND) > 100)
        device.tap(*face.popup_row(popup, row))
        self.wait_for(device, f"{what} to close", lambda s: region(s, rect).count(POPUP_BACKGROUND) == 0)

    def tool(self, device, face, item, control):
        """Taps an item of the tools list; waits for `control` of the dialog it opens."""
        rect = face.popup_rect(TOOLS_LIST, TOOLS_ROWS)
        calculator_install.shot_step(self, device, "the tools list", lambda: self.tap(device, face, TOOLS_TAB),
                                     lambda s: region(s, rect).count(POPUP_BACKGROUND) > 100)
        device.step(lambda: device.tap(*face.popup_row(TOOLS_LIST, item)),
                    lambda: calculator_install.control(device, control) is not None, f"the dialog of tools item {item}")

    def end_dialog(self, device, face, id, rect):
        """Taps a button of the dialog and waits until the dialog has closed."""
        calculator_install.wait_control(device, id, at=face.centre(rect))
        device.step(lambda: self.tap(device, face, rect), lambda: calculator_install.dialogs(device) == 0,
                    "the dialog to close")

    def close(self, device, face):
        self.tap(device, face, EXIT_TAB)
        calculator_install.closed(device)

    def test_one_mile_in_kilometres(self):
        face = Face("240x320")
        with harness.Device("240x320", name="units240x320") as device:
            normal = self.start(device, face)

            units = self.shown(device, face, "units mode", lambda: self.tap(device, face, UNITS_TAB), normal)
            device.screenshot(device.work / "units-mode.png")
            # The taps are taken in turn; the lower box shows the conversion of both.
            converted = self.shown(device, face, "the converted value",
                                   lambda: [self.tap(device, face, KEYS[key]) for key in "1="], units,
                                   LOWER_VALUE_BOX)
            device.screenshot(device.work / "converted.png")
            # The lower box becomes the input: its value (the kilometres) is evaluated.
            self.shown(device, face, "the swapped boxes", lambda: self.tap(device, face, LOWER_VALUE_BOX), converted)
            swapped = calculator_install.settled(self, device, "the swapped boxes drawn", face.rect(DISPLAY))
            device.screenshot(device.work / "swapped.png")
            # Now kilometres in, miles out: 2 km show in the upper box as 1.24 miles.
            self.press(device, face, ("clear", "2"))
            self.shown(device, face, "miles in the upper box", lambda: self.tap(device, face, KEYS["="]), swapped,
                       UPPER_VALUE_BOX)
            miles = calculator_install.settled(self, device, "the miles drawn", face.rect(DISPLAY))
            device.screenshot(device.work / "kilometres-to-miles.png")
            for box in NAME_BOXES:
                self.assertGreater(stroke_pixels(miles, face.rect(box)), STROKE_PIXELS, box)
            # The dark skin: the unit names stay readable on its dark display.
            rect = face.popup_rect(TOOLS_LIST, TOOLS_ROWS)
            calculator_install.shot_step(self, device, "the tools list", lambda: self.tap(device, face, TOOLS_TAB),
                                         lambda s: region(s, rect).count(POPUP_BACKGROUND) > 100)
            self.shown(device, face, "the dark skin", lambda: device.tap(*face.popup_row(TOOLS_LIST, NEXT_SKIN)),
                       miles)
            dark = calculator_install.settled(self, device, "the dark skin drawn", face.rect(DISPLAY))
            device.screenshot(device.work / "units-mode-dark.png")
            for box in NAME_BOXES:
                self.assertGreater(stroke_pixels(dark, face.rect(box)), STROKE_PIXELS, box)

            # The rate table and the category dialog open from the tools list.
            before = self.shot(device, "before-rates")
            self.tool(device, face, EDIT_UNIT_VALUE, SHOW_KEYBOARD_ID)
            self.wait_for(device, "the rate table", lambda s: region_changed(before, s, face.rect((0, 0, 240, 296))))
            calculator_install.settled(self, device, "the rate table drawn", face.rect(RATE_ROWS_BELOW_FIRST))
            device.screenshot(device.work / "rate-table.png")
            self.end_dialog(device, face, CANCEL_ID, RATE_CANCEL)
            self.tool(device, face, ADD_UNIT_ITEM, ADD_ITEM_ID)
            calculator_install.settled(self, device, "the category dialog drawn", face.rect(UNIT_ITEM_BUTTONS))
            device.screenshot(device.work / "unit-item.png")
            device.step(lambda: device.key("Escape", focus=CATEGORY_TEXT),
                        lambda: calculator_install.dialogs(device) == 0, "the category dialog to close")

            self.close(device, face)

        data = (DATA / "memory.mem").read_bytes()
        self.assertEqual(struct.unpack_from("<d", data, 40 * UNITS_SLOT)[0], KILOMETRES)
        header, names = category_header("Length")
        self.assertEqual(names[header[1]], "Mile")
        self.assertEqual(names[header[2]], "Kilometre")
        self.assertEqual(header[3], 1)  # the lower box is the input now, kept with the category
        self.assertEqual(len((DATA / "DynaSkin.dat").read_bytes()), 809)

    def choose_currency(self, device, face):
        self.popup(device, face, "the category list", CATEGORIES_TAB, CATEGORY_LIST, CATEGORIES, CURRENCY)

    def open_rate_table(self, device, face, name):
        before = self.shot(device, f"before-{name}")
        self.tool(device, face, EDIT_UNIT_VALUE, SHOW_KEYBOARD_ID)
        self.wait_for(device, "the rate table", lambda s: region_changed(before, s, face.rect((0, 0, 240, 296))))
        calculator_install.settled(self, device, "the rate table drawn", face.rect(RATE_LABELS))
        return calculator_install.settled(self, device, "the rate table drawn", face.rect(RATE_ROWS_BELOW_FIRST))

    def field_over(self, device, face, cell):
        rect = calculator_install.control(device, RATE_FIELD)
        x, y = face.centre(cell)
        return bool(rect) and rect[0] <= x < rect[2] and rect[1] <= y < rect[3]

    def move_field(self, device, face, cell, what):
        """Taps a cell of the rate table and waits until the editing field stands over it."""
        device.step(lambda: self.tap(device, face, cell), lambda: self.field_over(device, face, cell), what)

    def table_unchanged(self, face, first, second):
        return not any(region_changed(first, second, face.rect(r)) for r in (RATE_LABELS, RATE_ROWS_BELOW_FIRST))

    def test_currency_rate_edited_and_rebased(self):
        face = Face("240x320")
        today = date.today()
        stamp = f"{today.year}:{today.month}:{today.day}"
        installed = category_units("Currency")
        self.assertEqual(installed[1][0], "Dollar (USD)")
        dollar_in_euro = float(installed[1][1])
        with harness.Device("240x320", name="currency240x320") as device:
            normal = self.start(device, face)
            self.choose_currency(device, face)
            self.shown(device, face, "units mode", lambda: self.tap(device, face, UNITS_TAB), normal)
            calculator_install.settled(self, device, "units mode drawn", face.rect(DISPLAY))
            device.screenshot(device.work / "currency-units-mode.png")
            opened = self.open_rate_table(device, face, "rates-opened")

            # The dollar's rate: its cell takes the editing field with its text selected, so
            # what is typed replaces the rate.
            self.move_field(device, face, rate_cell(1, 1), "the field over the dollar's rate")
            device.type_text("0.95", focus=RATE_FOCUS)
            device.wait_for(lambda: device.probe("focustext")[1] == "0.95", what="the rate typed")
            device.screenshot(device.work / "rate-editing.png")
            # Leaving the cell stores the rate and dates it; the euro's name cell takes the field.
            self.move_field(device, face, rate_cell(0, 0), "the field over the euro's name")
            # "Change", then the dollar's row: the dollar becomes the base. While the base is
            # chosen the field is hidden; once rebased it is back and the table drawn anew.
            device.step(lambda: self.tap(device, face, RATE_CHANGE),
                        lambda: calculator_install.control(device, RATE_FIELD) is None, "the base choice")
            device.screenshot(device.work / "rate-base-choice.png")
            device.step(lambda: self.tap(device, face, rate_cell(0, 1)),
                        lambda: calculator_install.control(device, RATE_FIELD) is not None, "the rebased table")
            # Scrolled to the end the last two rows come first; back at the top all is as before.
            unscrolled = calculator_install.settled(self, device, "the rebased table drawn",
                                                    face.rect(RATE_ROWS_BELOW_FIRST))
            below = face.rect(RATE_BELOW_LAST_TWO)
            for _ in range(MAX_SCROLL + 2):
                self.tap(device, face, RATE_DOWN)
            scrolled = self.wait_for(device, "the table scrolled to its end", lambda s: len(set(region(s, below))) == 1)
            device.screenshot(device.work / "rates-scrolled.png")
            self.assertTrue(region_changed(unscrolled, scrolled, face.rect(RATE_ROWS_BELOW_FIRST)))
            below_last_two = set(region(scrolled, face.rect(RATE_BELOW_LAST_TWO)))
            self.assertEqual(len(below_last_two), 1, "rows below rows 18 and 19")
            for _ in range(MAX_SCROLL + 2):
                self.tap(device, face, RATE_UP)
            rebased = self.wait_for(device, "the table scrolled back",
                                    lambda s: self.table_unchanged(face, unscrolled, s))
            device.screenshot(device.work / "rates-rebased.png")
            self.assertFalse(self.table_unchanged(face, opened, rebased))
            self.end_dialog(device, face, OK_ID, RATE_OK)
            self.close(device, face)

        header, _ = category_header("Currency")
        self.assertEqual(header[0], 1)  # the dollar is the base
        units = category_units("Currency")
        self.assertEqual(units[1], ("Dollar (USD)", "1", stamp))
        self.assertAlmostEqual(float(units[0][1]), 1 / 0.95, places=12)
        self.assertEqual(units[0][2], installed[0][2])  # a rebase dates nothing
        for (name, rate, when), (_, old_rate, old_when) in zip(units[2:], installed[2:]):
            if not name:
                continue
            self.assertAlmostEqual(float(rate) / (float(old_rate) / 0.95), 1, places=9, msg=name)
            self.assertEqual(when, old_when, name)
        self.assertNotAlmostEqual(dollar_in_euro, 0.95)

        # After a restart the table shows the same rates and dates.
        with harness.Device("240x320", name="currency240x320") as device:
            self.start(device, face)
            self.choose_currency(device, face)
            reopened = self.open_rate_table(device, face, "rates-reopened")
            device.screenshot(device.work / "rates-reopened.png")
            self.assertTrue(self.table_unchanged(face, rebased, reopened),
                            f"see {device.work / 'rates-rebased.png'} and {device.work / 'rates-reopened.png'}")
            self.end_dialog(device, face, CANCEL_ID, RATE_CANCEL)
            self.close(device, face)
        self.assertEqual(category_units("Currency"), units)


if __name__ == "__main__":
    unittest.main()
