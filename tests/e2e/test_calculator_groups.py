"""The function button groups of the installed calculator on a 240 x 320 device: a long
press assigns a function to a function button and the button computes with it; the group
button switches groups; the group selection dialog renames a group and button 44 shows the
new name; the group button dialog assigns a slot, OK writes DynaSkin.dat at once, and a
new start shows the same group. Screenshots of both dialogs and of every group's face are
kept in the device's folder."""

import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import Face, design_rect, keys, region, region_changed  # noqa: E402

CALC = calculator_install.Installation("calculator-groups", "AbacineGroups")
SETUP, CLASS = calculator_install.SETUP, calculator_install.CLASS
INSTALLED, DATA = CALC.installed, CALC.data
SIZE = "240x320"

GROUPS, SLOTS = 5, 30
SHIFT_ON, SHIFT_OFF = 1, 2
# The long-press list's function indices in its order.
ASSIGNABLE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 21, 22, 31, 26, 27, 13, 14, 15, 18, 19, 20, 23, 24,
              25, 28, 29, 30, 32, 33]
X_SQUARED = 4  # function index of "x^2", item 1 of the long-press list

# Design rectangles (left, top, right, bottom).
KEYS = keys("7", "=", "clear", "group", "tools tab", "exit tab")
LABELS = design_rect("button.27")[:2] + design_rect("button.41")[2:]  # the 15 function buttons
RESULT_RECT = design_rect("result")
FUNCTION_LIST = (110, 20, 60)          # popup list 6: design origin, width in pixels
GROUP_LIST = (50, 104, 100)            # popup list 5
TOOLS_LIST = (5, 16, 100)              # popup list 1
ASSIGN_BUTTONS_ITEM = 3
POPUP_BACKGROUND = (200, 200, 200)
# Dialog 129 and dialog 179 (screen pixels on this device).
SET_GROUP = (180, 20, 235, 40)
SLOT_0 = (20, 134, 60, 158)
DIALOG_OK = (120, 296, 160, 320)
NAME_EDIT = (20, 90, 120, 110)
SELECT_OK = (150, 20, 220, 40)
SELECT_HEADER = (0, 0, 240, 120)
HEADER_COLOUR = (0xA4, 0xAA, 0xDA)     # COLORREF 0xDAAAA4
NEW_NAME = "Finance"
SET_GROUP_ID, NAME_EDIT_ID, SELECT_OK_ID = 1084, 1002, 1
DYNA_SIZE = 809
LONG_PRESS = calculator_install.LONG_PRESS
FACE_BELOW_DISPLAY = (0, 104, 240, 320)  # the keys and labels, away from the caret


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2
RENAMED_GROUP = 2


def dynamic_button(slot):
    """Design rectangle of the function button of layer slot 0..14."""
    left, top = 40 + 40 * (slot % 5), 248 + 24 * (slot // 5)
    return left, top, left + 40, top + 24




def start_assignment():
    """Every group different; the last button of each layer switches layers."""
    groups = []
    for g in range(GROUPS):
        slots = [ASSIGNABLE[(7 * g + s) % len(ASSIGNABLE)] for s in range(SLOTS)]
        slots[14], slots[29] = SHIFT_ON, SHIFT_OFF
        groups.append(slots)
    return groups


def dyna_bytes(groups, current, names):
    data = b"".join(struct.pack("<30i", *slots) for slots in groups)
    data += struct.pack("<B", 0) + struct.pack("<i", current) + struct.pack("<i", 0)
    for name in names:
        data += name.encode("utf-16-le").ljust(40, b"\0")
    return data


def read_dyna(data=None):
    """(assignment per group, current group, names) of DynaSkin.dat."""
    data = data if data is not None else (DATA / "DynaSkin.dat").read_bytes()
    assert len(data) == DYNA_SIZE, len(data)
    groups = [list(struct.unpack_from("<30i", data, 120 * g)) for g in range(GROUPS)]
    current = struct.unpack_from("<i", data, 601)[0]
    names = [data[609 + 40 * g:649 + 40 * g].decode("utf-16-le").split("\0")[0] for g in range(GROUPS)]
    return groups, current, names


def read_answer():
    return struct.unpack_from("<d", (DATA / "memory.mem").read_bytes(), 40 * 10)[0]


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class CalculatorGroupsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        CALC.install()

    @classmethod
    def tearDownClass(cls):
        CALC.end()

    # ----- steps -----

    def shot(self, name):
        return calculator_install.shot(self.device, name)

    def wait_for(self, what, condition, timeout=harness.WAIT_TIMEOUT):
        return calculator_install.wait_for_shot(self, self.device, what, condition, timeout)

    def shot_step(self, what, action, condition):
        return calculator_install.shot_step(self, self.device, what, action, condition)

    def changed(self, what, rect, action, before=None):
        return calculator_install.changed(self, self.device, what, rect, action, before)

    def tap(self, rect, design=True):
        if design:
            self.device.tap(*self.face.centre(rect))
        else:
            self.device.tap((rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2)

    def press(self, rect, shown, what):
        """Taps a key and waits until the screen rectangle `shown` takes its effect."""
        return self.changed(what, shown, lambda: self.tap(rect))

    def start_program(self):
        self.device.run(INSTALLED / "Abacine.exe")
        self.device.wait_window(cls=CLASS)
        self.wait_for("the face", lambda s: s.at(120, 200) != (0, 0, 0))
        return calculator_install.settled(self, self.device, "the face drawn", self.face.rect(FACE_BELOW_DISPLAY))

    def close_program(self):
        self.tap(KEYS["exit tab"])
        calculator_install.closed(self.device)

    def popup_open(self, popup, rows):
        rect = self.face.popup_rect(popup, rows)
        return lambda s: region(s, rect).count(POPUP_BACKGROUND) > 100

    def choose_group(self, group, before):
        self.shot_step("the group list", lambda: self.tap(KEYS["group"]), self.popup_open(GROUP_LIST, GROUPS))
        labels = self.face.rect(LABELS)
        self.changed(f"group {group}'s labels", labels,
                     lambda: self.device.tap(*self.face.popup_row(GROUP_LIST, group, GROUPS)), before)
        return calculator_install.settled(self, self.device, f"group {group}'s face drawn",
                                          self.face.rect(FACE_BELOW_DISPLAY))

    def dialog_control(self, id, at=None):
        return calculator_install.wait_control(self.device, id, at=at)

    # ----- the test -----

    def test_groups(self):
        self.face = Face(SIZE)
        for name in ("CodeRecord.cod", "memory.mem"):
            (DATA / name).unlink(missing_ok=True)
        (DATA / "groupnr.dat").write_bytes(";3;0;10;2;0;0;0;".encode("utf-16-le"))
        names = [f"custom keys{g}" for g in range(GROUPS)]
        (DATA / "DynaSkin.dat").write_bytes(dyna_bytes(start_assignment(), 0, names))
        with harness.Device(SIZE, name="calc-groups") as device:
            self.device = device
            face = self.start_program()
            face = self.assign_and_use(face)
            face = self.every_group(face)
            self.rename_and_assign(face)
            self.close_program()
            groups, current, names = read_dyna()
            self.assertEqual(current, RENAMED_GROUP)
            self.assertEqual(names[RENAMED_GROUP], NEW_NAME)
            self.assertEqual(groups[0][3], X_SQUARED)
            self.assertEqual(groups[RENAMED_GROUP][0], ASSIGNABLE[0], "slot 0 took the dialog's first function")

            # A new start reads the file: the renamed group is current and its labels show.
            face = self.start_program()
            labels = self.face.rect(LABELS)
            group_button = self.face.rect(KEYS["group"])
            again = self.wait_for("the renamed group's face", lambda s: all(
                region(s, r) == region(self.renamed_face, r) for r in (labels, group_button)))
            self.device.screenshot(self.device.work / "restarted.png")
            self.assertEqual(region(again, labels), region(self.renamed_face, labels))
            self.assertEqual(region(again, group_button), region(self.renamed_face, group_button))
            self.close_program()

    def assign_and_use(self, face):
        # Held, function button 30 (slot 3) opens the function list; "x^2" goes into it.
        at = self.face.centre(dynamic_button(3))
        self.shot_step("the function list", lambda: self.device.tap(*at, hold=LONG_PRESS),
                       self.popup_open(FUNCTION_LIST, 8))
        self.device.screenshot(self.device.work / "function-list.png")
        self.device.tap(*self.face.popup_row(FUNCTION_LIST, 1))
        rect = self.face.rect(dynamic_button(3))
        assigned = self.wait_for("the x^2 label", lambda s: region_changed(face, s, rect)
                                 and region(s, self.face.popup_rect(FUNCTION_LIST, 8)).count(POPUP_BACKGROUND) == 0)
        # 7, x^2, = computes 49.
        line = calculator_install.line_text(self.face)
        self.press(KEYS["7"], line, "7 on the input line")
        self.press(dynamic_button(3), line, "x^2 on the input line")
        result = self.face.display_rect(RESULT_RECT)
        self.changed("the result", result, lambda: self.tap(KEYS["="]), assigned)
        calculator_install.settled(self, self.device, "the result drawn", result)
        self.device.screenshot(self.device.work / "x-squared.png")
        self.close_program()
        self.assertEqual(read_answer(), 49.0)
        return self.start_program()

    def every_group(self, face):
        self.device.screenshot(self.device.work / "group0.png")
        for group in (1, 2, 3, 4, 0):
            face = self.choose_group(group, face)
            self.device.screenshot(self.device.work / f"group{group}.png")
        return face

    def rename_and_assign(self, face):
        before = self.choose_group(RENAMED_GROUP, face)
        # Tools list, "Assign buttons": dialog 129.
        self.shot_step("the tools list", lambda: self.tap(KEYS["tools tab"]), self.popup_open(TOOLS_LIST, 7))
        self.device.step(lambda: self.device.tap(*self.face.popup_row(TOOLS_LIST, ASSIGN_BUTTONS_ITEM)),
                         lambda: calculator_install.control(self.device, SET_GROUP_ID) is not None,
                         "the group dialog")
        self.wait_for("the group dialog drawn", lambda s: region_changed(before, s, (0, 120, 240, 296)))
        calculator_install.settled(self, self.device, "the group dialog drawn", (0, 120, 240, 296))
        self.device.screenshot(self.device.work / "group-dialog.png")

        # "Set Group": dialog 179; the name edited and confirmed.
        self.dialog_control(SET_GROUP_ID, at=centre(SET_GROUP))
        self.shot_step("the group selection", lambda: self.tap(SET_GROUP, design=False),
                       lambda s: s.at(5, 5) == HEADER_COLOUR)
        self.dialog_control(NAME_EDIT_ID, at=centre(NAME_EDIT))
        self.device.screenshot(self.device.work / "select-dialog.png")
        name_field = ("Edit", NAME_EDIT_ID)
        self.device.key("End", focus=name_field, at=centre(NAME_EDIT))
        self.device.key(*(["BackSpace"] * 20), focus=name_field)
        self.device.type_text(NEW_NAME, focus=name_field)
        self.device.wait_for(lambda: self.device.probe("focustext")[1] == NEW_NAME, what=f"the name {NEW_NAME!r}")
        calculator_install.settled(self, self.device, "the new name drawn", NAME_EDIT)
        self.device.screenshot(self.device.work / "select-dialog-renamed.png")
        self.dialog_control(SELECT_OK_ID, at=centre(SELECT_OK))
        self.shot_step("the group dialog again", lambda: self.tap(SELECT_OK, design=False),
                       lambda s: s.at(5, 5) != HEADER_COLOUR)
        self.device.wait_for(lambda: calculator_install.dialogs(self.device) == 1,
                             what="the group selection dialog to close")

        # Slot 0 takes the selected function (the first category's first); OK writes the file.
        self.changed("the function in slot 0", SLOT_0, lambda: self.tap(SLOT_0, design=False))
        self.device.screenshot(self.device.work / "group-dialog-assigned.png")
        self.tap(DIALOG_OK, design=False)
        self.device.wait_file(DATA / "DynaSkin.dat", lambda data: len(data) == DYNA_SIZE
                              and read_dyna(data)[2][RENAMED_GROUP] == NEW_NAME, what="DynaSkin.dat written by OK")
        groups, _, _ = read_dyna()
        self.assertEqual(groups[RENAMED_GROUP][0], ASSIGNABLE[0])
        group_button = self.face.rect(KEYS["group"])
        self.wait_for("the new name on the group button", lambda s: region_changed(before, s, group_button))
        self.renamed_face = calculator_install.settled(self, self.device, "the renamed group's face drawn",
                                                       self.face.rect(FACE_BELOW_DISPLAY))
        self.device.screenshot(self.device.work / "renamed.png")


if __name__ == "__main__":
    unittest.main(verbosity=2)
