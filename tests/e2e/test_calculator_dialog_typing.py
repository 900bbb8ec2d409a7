"""Typing with the pen into the calculator's dialogs on a plain install, with the keyboard
as the input method: in the group selection dialog, the rate editor and the category
dialog the keyboard is raised as a user raises it, the field is tapped, letters and a
digit are tapped on the keyboard, the field's text is read back, and OK stores it (the
group's name, the unit's name, the new category). The keyboard stays above each
full-screen dialog while its field has the focus. Screenshots of each dialog with the
keyboard up are kept in the device's folder."""

import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import Face, keys, region  # noqa: E402
from test_keyboard_client import Keyboard  # noqa: E402

CALC = calculator_install.Installation("calculator-dialog-typing", "AbacineTyping")
SETUP, CLASS = calculator_install.SETUP, calculator_install.CLASS
INSTALLED, DATA = CALC.installed, CALC.data
CLIENT_CLASS = "ZendraClientMainWindow"
PANEL_CLASS = "InputPanel"
DIALOG = "#32770"
KEYBOARD_SIZE = {"240x320": 1, "480x640": 3}  # the largest the screen's width holds

KEYS = keys("tools tab", "exit tab")
TOOLS_LIST = (5, 16, 100)
TOOLS_ROWS = 7
POPUP_BACKGROUND = (200, 200, 200)
DYNA_SIZE = 809
ASSIGN_BUTTONS, ADD_UNIT_ITEM, EDIT_UNIT_VALUE = 3, 4, 5
# Dialog 129 (design coordinates).
SET_GROUP = (180, 20, 235, 40)
GROUP_DIALOG_OK = (120, 296, 160, 320)
# Dialog 175 (design coordinates).
SHOW_KEYBOARD = (5, 296, 100, 318)
RATE_OK = (105, 296, 165, 318)
FIRST_NAME_END = (80, 64)  # inside the editing field over unit 0's name, near its right end
# Controls by id.
GROUP_KEYBOARD, GROUP_NAME, OK, SET_GROUP_ID = 1072, 1002, 1, 1084
SHOW_KEYBOARD_ID, RATE_FIELD = 1072, 1002
CATEGORY_BOX, ADD_ITEM = 1089, 1090
CATEGORY_TEXT = ("Edit", 1001)  # the combo box's own edit
NUMBERS_KEY = 4  # the mode column's key that switches to the number panel and back


def centre_of(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


def right_end(rect):
    """A point inside a field near its right end, where a tap leaves the caret after the text."""
    left, top, right, bottom = rect
    return right - 4, (top + bottom) // 2


def read_names(data=None):
    data = data if data is not None else (DATA / "DynaSkin.dat").read_bytes()
    current = struct.unpack_from("<i", data, 601)[0]
    names = [data[609 + 40 * g:649 + 40 * g].decode("utf-16-le").split("\0")[0] for g in range(5)]
    return current, names


def categories(data=None):
    data = data if data is not None else (DATA / "unitList.dat").read_bytes()
    return [n for n in data.decode("utf-16-le").split(";")[1:] if n]


def first_unit_name(category, data=None):
    data = data if data is not None else (DATA / f"{category}.dat").read_bytes()
    return data.decode("utf-16-le").split(";")[5]


@unittest.skipUnless(SETUP.exists() and (calculator_install.BUILD / "keyboard/client/ZendraClient.exe").exists(),
                     f"no setup program {SETUP} with the keyboard")
class DialogTypingTest(calculator_install.InstalledCalculator, unittest.TestCase):
    INSTALLATION = CALC

    # ----- steps -----

    def start(self, size):
        self.face = Face(size)
        self.size = size
        device = self.device
        device.run(INSTALLED / "Abacine.exe")
        device.wait_window(cls=CLASS)
        calculator_install.wait_for_shot(self, device, "the face", lambda s: s.at(10, 200) != (0, 0, 0))
        device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS) is not None, what="the keyboard")

    def close(self):
        self.device.tap(*self.face.centre(KEYS["exit tab"]))
        calculator_install.closed(self.device)

    def tools(self, item, control):
        """Opens the tools list, taps its item and waits for `control` of the dialog it opens."""
        list_rect = self.face.popup_rect(TOOLS_LIST, TOOLS_ROWS)
        calculator_install.shot_step(self, self.device, "the tools list",
                                     lambda: self.device.tap(*self.face.centre(KEYS["tools tab"])),
                                     lambda s: region(s, list_rect).count(POPUP_BACKGROUND) > 100)
        self.device.step(lambda: self.device.tap(*self.face.popup_row(TOOLS_LIST, item)),
                         lambda: self.control(control) is not None, f"the dialog of tools item {item}")

    def control(self, id):
        """The rectangle of a shown control of the active dialog, or None."""
        return calculator_install.control(self.device, id)

    def tap_control(self, id, design=None):
        """Taps a control of the dialog once it is shown: in its middle, or at a design point
        of the face that the control covers."""
        at = self.face.centre(design) if design else None
        rect = calculator_install.wait_control(self.device, id, at=at)
        self.device.tap(*(at or ((rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2)))

    def panel_is(self, up):
        return self.device.wait_window(cls=PANEL_CLASS)[4] == int(up)

    def panel_up(self, up=True):
        self.device.wait_for(lambda: self.panel_is(up), what="the panel " + ("up" if up else "down"))

    def keyboard_on_top(self):
        """The window under the middle of the keyboard is the keyboard."""
        left, top, right, bottom, shown = self.device.wait_window(cls=CLIENT_CLASS)
        self.assertEqual(shown, 1)
        under = self.device.probe("at", (left + right) // 2, (top + bottom) // 2)[1]
        self.assertEqual(under.split()[-1], CLIENT_CLASS, self.device.probe("order")[1])
        # Above every other window, the keyboard right over its panel, once the host has
        # raised its layer (the panel button goes up first, for a moment above the keyboard).
        self.device.wait_for(lambda: self.device.probe("order")[1].split()[:2] == [CLIENT_CLASS, PANEL_CLASS],
                             what="the keyboard right over its panel, above every other window")
        return Keyboard((left, top), KEYBOARD_SIZE[self.size]), (left, top, right, bottom)

    def type_with_keyboard(self, before, letters, digit):
        """Taps the letters, then the digit on the number panel, each once the one before is
        in the field; back to the letters."""
        kb, kb_rect = self.keyboard_on_top()
        text = before
        for ch in letters:
            text += ch
            self.tap_key(kb.letter(ch), text)
        self.switch_panel(kb.mode_key(NUMBERS_KEY), kb_rect, "the number panel")
        self.tap_key(kb.digit(digit), text + digit)
        self.switch_panel(kb.mode_key(NUMBERS_KEY), kb_rect, "the letters again")
        calculator_install.settled(self, self.device, "the keyboard drawn", kb_rect)

    def tap_key(self, point, text):
        self.device.step(lambda: self.device.tap(*point), lambda: self.field_text() == text,
                         f"the field's text {text!r}")

    def switch_panel(self, point, kb_rect, what):
        calculator_install.changed(self, self.device, what, kb_rect, lambda: self.device.tap(*point))

    def field_text(self):
        return self.device.probe("focustext")[1]

    def typed_into_focus(self, before, typed, shot):
        self.assertEqual(self.field_text(), before + typed)
        self.keyboard_on_top()  # the field's tap and every key have been taken by now
        print(f"screenshot: {self.device.screenshot(self.device.work / shot)}", file=sys.stderr)

    def focus_on(self, point, focus):
        """Taps a field and waits until it holds the focus, given as (class, control id)."""
        self.device.step(lambda: self.device.tap(*point), lambda: self.device.focus() == focus,
                         f"the focus on {focus}")

    def dialogs_shown(self, count):
        self.device.wait_for(lambda: calculator_install.dialogs(self.device) == count,
                             what=f"{count} dialogs open")

    # ----- the dialogs -----

    def group_name(self):
        self.tools(ASSIGN_BUTTONS, SET_GROUP_ID)
        self.device.step(lambda: self.tap_control(SET_GROUP_ID, SET_GROUP),
                         lambda: self.control(GROUP_KEYBOARD) is not None, "the group selection dialog")
        # The dialog takes the panel down; "Keyboard" raises it and the name field takes the
        # focus with the keyboard on top.
        self.panel_up(False)
        self.device.step(lambda: self.tap_control(GROUP_KEYBOARD), lambda: self.panel_is(True), "the panel up")
        self.focus_on(right_end(calculator_install.wait_control(self.device, GROUP_NAME)), ("Edit", GROUP_NAME))
        before = self.field_text()
        self.type_with_keyboard(before, "fin", "2")
        self.typed_into_focus(before, "fin2", f"group-name-{self.size}.png")
        self.device.step(lambda: self.tap_control(OK), lambda: calculator_install.dialogs(self.device) == 1,
                         "the group selection dialog to close")
        self.panel_up(False)
        self.device.tap(*self.face.centre(GROUP_DIALOG_OK))
        self.device.wait_file(DATA / "DynaSkin.dat", lambda data: len(data) == DYNA_SIZE
                              and before + "fin2" in read_names(data)[1], what="the name stored")
        self.dialogs_shown(0)

    def unit_name(self):
        category = categories()[0]
        self.tools(EDIT_UNIT_VALUE, SHOW_KEYBOARD_ID)
        self.panel_up(False)  # the rate table takes it down
        self.device.step(lambda: self.tap_control(SHOW_KEYBOARD_ID, SHOW_KEYBOARD), lambda: self.panel_is(True),
                         "the panel up")
        self.focus_on(self.face.point(*FIRST_NAME_END), ("Edit", RATE_FIELD))
        before = self.field_text()
        self.assertEqual(before, first_unit_name(category))
        self.type_with_keyboard(before, "as", "7")
        self.typed_into_focus(before, "as7", f"rate-editor-{self.size}.png")
        self.device.step(lambda: self.tap_control(OK, RATE_OK), lambda: self.panel_is(False), "the panel down")
        self.device.wait_file(DATA / f"{category}.dat", lambda data: first_unit_name(category, data) == before + "as7",
                              what="the unit's name stored")
        self.dialogs_shown(0)

    def new_category(self, name_letters, digit):
        self.tools(ADD_UNIT_ITEM, ADD_ITEM)
        self.panel_up()  # the combo box's text has the focus
        self.device.wait_focus(CATEGORY_TEXT)
        # The empty text, away from the arrow: the keyboard stays on top (see typed_into_focus).
        self.device.tap(*centre_of(self.control(CATEGORY_BOX)))
        self.assertEqual(self.field_text(), "")
        self.type_with_keyboard("", name_letters, digit)
        self.typed_into_focus("", name_letters + digit, f"unit-item-{self.size}.png")
        self.tap_control(ADD_ITEM)
        self.device.wait_file(DATA / "unitList.dat", lambda data: name_letters + digit in categories(data),
                              what="the category added")
        self.device.step(lambda: self.tap_control(OK), lambda: calculator_install.dialogs(self.device) == 0,
                         "the category dialog to close")
        self.panel_up(False)
        self.assertTrue((DATA / f"{name_letters + digit}.dat").exists())

    def test_typing_into_every_dialog(self):
        for size, letters in (("240x320", "speed"), ("480x640", "road")):
            with self.subTest(size=size), harness.Device(size, host=True, name=f"dialog-typing-{size}") as device:
                self.device = device
                self.start(size)
                self.group_name()
                self.unit_name()
                self.new_category(letters, "3")
                self.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
