"""A held function button of the installed calculator on a 640 x 480 device: held until
the function list opens, the pen slides into the list without lifting and is lifted over
"x^2": the item is chosen (the list closes, the button shows x^2 and DynaSkin.dat holds
it after the close), and the key under the list types nothing into the input line."""

import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import Face, design_rect, keys, region, region_changed  # noqa: E402

CALC = calculator_install.Installation("calculator-held-key", "AbacineHeld")
SETUP, CLASS = calculator_install.SETUP, calculator_install.CLASS
INSTALLED, DATA = CALC.installed, CALC.data
SIZE = "640x480"

GROUPS, SLOTS = 5, 30
SHIFT_ON, SHIFT_OFF = 1, 2
X_POWER_Y, X_SQUARED = 3, 4  # function indices; "x^2" is row 1 of the function list
HELD_SLOT = 1                # the second function button
FUNCTION_LIST = (110, 20, 60)  # popup list 6: design origin, width in pixels
LIST_ROWS = 10                 # its visible rows (31 items)
POPUP_BACKGROUND = (200, 200, 200)
KEYS = keys("exit tab")
INPUT_LINE = design_rect("input_line")
CARET_ROOM = 4  # design pixels at the input line's right end, where the caret blinks


def dynamic_button(slot):
    """Design rectangle of the function button of layer slot 0..14."""
    left, top = 40 + 40 * (slot % 5), 248 + 24 * (slot // 5)
    return left, top, left + 40, top + 24


def dyna_bytes(slots):
    """Every group with these slots, group 0 current, the default names."""
    data = b"".join(struct.pack("<30i", *slots) for _ in range(GROUPS))
    data += struct.pack("<B", 0) + struct.pack("<i", 0) + struct.pack("<i", 0)
    for g in range(GROUPS):
        data += f"custom keys{g}".encode("utf-16-le").ljust(40, b"\0")
    return data


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class CalculatorHeldKeyTest(calculator_install.InstalledCalculator, unittest.TestCase):
    INSTALLATION = CALC

    def wait_for(self, what, condition):
        return calculator_install.wait_for_shot(self, self.device, what, condition)

    def list_shown(self, shown):
        rect = self.face.popup_rect(FUNCTION_LIST, LIST_ROWS)
        return lambda s: (region(s, rect).count(POPUP_BACKGROUND) > 100) == shown

    def test_a_held_key_lifted_over_its_list_chooses_the_item(self):
        self.face = Face(SIZE)
        slots = [X_POWER_Y] * SLOTS
        slots[14], slots[29] = SHIFT_ON, SHIFT_OFF
        (DATA / "DynaSkin.dat").write_bytes(dyna_bytes(slots))
        for name in ("CodeRecord.cod", "memory.mem"):
            (DATA / name).unlink(missing_ok=True)
        with harness.Device(SIZE, name="calc-held-key") as device:
            self.device = device
            device.run(INSTALLED / "Abacine.exe")
            device.wait_window(cls=CLASS)
            self.wait_for("the face", lambda s: s.at(*self.face.centre(dynamic_button(HELD_SLOT))) != (0, 0, 0))
            face = calculator_install.settled(self, device, "the face drawn", (0, 0, device.width, device.height))
            button = self.face.rect(dynamic_button(HELD_SLOT))
            left, top, right, bottom = self.face.rect(INPUT_LINE)
            line = (left, top, right - self.face.x(CARET_ROOM), bottom)

            device.pen_down(*self.face.centre(dynamic_button(HELD_SLOT)))
            self.wait_for("the function list", self.list_shown(True))
            item = self.face.popup_row(FUNCTION_LIST, 1, LIST_ROWS)
            device.pen_move(*item)
            device.pen_up(*item)
            chosen = self.wait_for("the list closed on x^2", lambda s: self.list_shown(False)(s)
                                   and region_changed(face, s, button))
            device.screenshot(device.work / "chosen.png")
            self.assertEqual(region(chosen, line), region(face, line), "a key under the list was typed")

            device.tap(*self.face.centre(KEYS["exit tab"]))
            calculator_install.closed(device)  # the window gone and the program, which saves at its end
        data = (DATA / "DynaSkin.dat").read_bytes()
        self.assertEqual(struct.unpack_from("<30i", data, 0)[HELD_SLOT], X_SQUARED)


if __name__ == "__main__":
    unittest.main()
