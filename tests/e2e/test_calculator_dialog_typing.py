"""Typing with the pen into the calculator's dialogs on a plain install, with the keyboard
as the input method: in the group selection dialog, the rate editor and the category
dialog the keyboard is raised as a user raises it, the field is tapped, letters and a
digit are tapped on the keyboard, the field's text is read back, and OK stores it (the
group's name, the unit's name, the new category). The keyboard stays above each
full-screen dialog while its field has the focus. Screenshots of each dialog with the
keyboard up are kept in the device's folder."""

import struct
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import Face, keys, region_changed  # noqa: E402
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
ASSIGN_BUTTONS, ADD_UNIT_ITEM, EDIT_UNIT_VALUE = 3, 4, 5
# Dialog 129 (design coordinates).
SET_GROUP = (180, 20, 235, 40)
GROUP_DIALOG_OK = (120, 296, 160, 320)
# Dialog 175 (design coordinates).
SHOW_KEYBOARD = (5, 296, 100, 318)
RATE_OK = (105, 296, 165, 318)
FIRST_NAME_END = (80, 64)  # inside the editing field over unit 0's name, near its right end
# Controls by id.
GROUP_KEYBOARD, GROUP_NAME, OK = 1072, 1002, 1
CATEGORY_BOX, ADD_ITEM = 1089, 1090
NUMBERS_KEY = 4  # the mode column's key that switches to the number panel and back


def centre(probe_line):
    """The middle of a rectangle the probe printed after the window's handle."""
    left, top, right, bottom = (int(v) for v in probe_line.split()[1:5])
    return (left + right) // 2, (top + bottom) // 2


def right_end(probe_line):
    """A point inside a field near its right end, where a tap leaves the caret after the text."""
    left, top, right, bottom = (int(v) for v in probe_line.split()[1:5])
    return right - 4, (top + bottom) // 2


def read_names():
    data = (DATA / "DynaSkin.dat").read_bytes()
    current = struct.unpack_from("<i", data, 601)[0]
    names = [data[609 + 40 * g:649 + 40 * g].decode("utf-16-le").split("\0")[0] for g in range(5)]
    return current, names


def categories():
    return [n for n in (DATA / "unitList.dat").read_bytes().decode("utf-16-le").split(";")[1:] if n]


def first_unit_name(category):
    return (DATA / f"{category}.dat").read_bytes().decode("utf-16-le").split(";")[5]


@unittest.skipUnless(SETUP.exists() and (calculator_install.BUILD / "keyboard/client/ZendraClient.exe").exists(),
                     f"no setup program {SETUP} with the keyboard")
class DialogTypingTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        CALC.install()

    @classmethod
    def tearDownClass(cls):
        CALC.end()

    # ----- steps -----

    def start(self, size):
        self.face = Face(size)
        self.size = size
        device = self.device
        device.run(INSTALLED / "Abacine.exe")
        device.wait_window(cls=CLASS)
        calculator_install.wait_for_shot(self, device, "the face", lambda s: s.at(10, 200) != (0, 0, 0))
        device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS, timeout=60) is not None, timeout=60,
                        what="the keyboard")

    def close(self):
        self.device.tap(*self.face.centre(KEYS["exit tab"]))
        self.device.wait_for(lambda: self.device.probe("count", CLASS, check=False)[1].strip() == "0",
                             timeout=30, what="Abacine to close")

    def tools(self, item):
        before = calculator_install.shot(self.device, "before-tools")
        self.device.tap(*self.face.centre(KEYS["tools tab"]))
        time.sleep(0.7)
        self.device.tap(*self.face.popup_row(TOOLS_LIST, item))
        calculator_install.wait_for_shot(self, self.device, f"tools item {item}",
                                         lambda s: region_changed(before, s, self.face.rect((0, 20, 240, 290))))
        time.sleep(1)

    def control(self, id):
        return self.device.probe("child", DIALOG, "-", id)[1]

    def panel_up(self, up=True):
        self.device.wait_for(lambda: self.device.wait_window(cls=PANEL_CLASS)[4] == int(up), timeout=20,
                             what="the panel " + ("up" if up else "down"))

    def keyboard_on_top(self):
        """The window under the middle of the keyboard is the keyboard."""
        left, top, right, bottom, shown = self.device.wait_window(cls=CLIENT_CLASS)
        self.assertEqual(shown, 1)
        under = self.device.probe("at", (left + right) // 2, (top + bottom) // 2)[1]
        self.assertEqual(under.split()[-1], CLIENT_CLASS, self.device.probe("order")[1])
        # Above every other window, the keyboard right over its panel.
        self.assertEqual(self.device.probe("order")[1].split()[:2], [CLIENT_CLASS, PANEL_CLASS])
        return Keyboard((left, top), KEYBOARD_SIZE[self.size])

    def type_with_keyboard(self, letters, digit):
        """Taps the letters, then the digit on the number panel; back to the letters."""
        kb = self.keyboard_on_top()
        for ch in letters:
            self.device.tap(*kb.letter(ch))
            time.sleep(0.2)
        self.device.tap(*kb.mode_key(NUMBERS_KEY))
        time.sleep(0.3)
        self.device.tap(*kb.digit(digit))
        time.sleep(0.2)
        self.device.tap(*kb.mode_key(NUMBERS_KEY))
        time.sleep(0.3)

    def field_text(self):
        return self.device.probe("focustext")[1]

    def typed_into_focus(self, before, typed, shot):
        self.device.wait_for(lambda: self.field_text() == before + typed, timeout=10,
                             what=f"the field's text {before + typed!r}")
        time.sleep(0.5)
        print(f"screenshot: {self.device.screenshot(self.device.work / shot)}", file=sys.stderr)

    # ----- the dialogs -----

    def group_name(self):
        self.tools(ASSIGN_BUTTONS)
        self.device.tap(*self.face.centre(SET_GROUP))
        self.device.wait_for(lambda: self.device.probe("child", DIALOG, "-", GROUP_KEYBOARD, check=False)[0] == 0,
                             what="the group selection dialog")
        time.sleep(1)
        # "Keyboard" raises the panel; the name field takes the focus with the keyboard on top.
        self.device.tap(*centre(self.control(GROUP_KEYBOARD)))
        self.panel_up()
        self.device.tap(*right_end(self.control(GROUP_NAME)))
        time.sleep(0.5)
        before = self.field_text()
        self.type_with_keyboard("fin", "2")
        self.typed_into_focus(before, "fin2", f"group-name-{self.size}.png")
        self.device.tap(*centre(self.control(OK)))
        self.panel_up(False)
        time.sleep(1)
        self.device.tap(*self.face.centre(GROUP_DIALOG_OK))
        self.device.wait_for(lambda: before + "fin2" in read_names()[1], timeout=20, what="the name stored")
        time.sleep(1)

    def unit_name(self):
        category = categories()[0]
        self.tools(EDIT_UNIT_VALUE)
        self.device.tap(*self.face.centre(SHOW_KEYBOARD))
        self.panel_up()
        self.device.tap(*self.face.point(*FIRST_NAME_END))
        time.sleep(0.5)
        before = self.field_text()
        self.assertEqual(before, first_unit_name(category))
        self.type_with_keyboard("as", "7")
        self.typed_into_focus(before, "as7", f"rate-editor-{self.size}.png")
        self.device.tap(*self.face.centre(RATE_OK))
        self.panel_up(False)
        self.device.wait_for(lambda: first_unit_name(category) == before + "as7", timeout=20,
                             what="the unit's name stored")
        time.sleep(1)

    def new_category(self, name_letters, digit):
        self.tools(ADD_UNIT_ITEM)
        self.panel_up()  # the combo box's text has the focus
        self.device.tap(*centre(self.control(CATEGORY_BOX)))  # the empty text, away from the arrow
        time.sleep(0.5)
        self.assertEqual(self.field_text(), "")
        self.type_with_keyboard(name_letters, digit)
        self.typed_into_focus("", name_letters + digit, f"unit-item-{self.size}.png")
        self.device.tap(*centre(self.control(ADD_ITEM)))
        self.device.wait_for(lambda: name_letters + digit in categories(), timeout=20, what="the category added")
        self.device.tap(*centre(self.control(OK)))
        self.panel_up(False)
        time.sleep(1)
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
