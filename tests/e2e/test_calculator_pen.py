"""The installed calculator driven with the pen on one device of every screen class:
the face is the whole skin, taps on scaled design positions compute the right result
(read back from memory.mem and CodeRecord.cod after the program closes, and from the
pixels of the result area), a long press on memory key a opens the memory list, a drag
over the input line selects tokens that Left Delete removes, and the history list
recalls an earlier line. Installed with the setup program into a Wine prefix of its own."""

import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import Face, design_rect, keys, region, region_changed  # noqa: E402

sys.path.insert(0, str(harness.SOURCE / "resources" / "abacine-data"))
from pngfile import read_png  # noqa: E402

CALC = calculator_install.Installation("calculator-pen", "AbacinePen")
SETUP, CLASS = calculator_install.SETUP, calculator_install.CLASS
INSTALLED, DATA = CALC.installed, CALC.data

# Keypad design rectangles of the keys the tests press (left, top, right, bottom).
KEYS = keys("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "(", ")", "+", "-", "*", "/", "=",
            "memory a", "store", "history", "left delete", "clear", "exit tab")
RESULT_RECT = design_rect("result")
INPUT_LINE = design_rect("input_line")
# Popup lists: design origin and list width in screen pixels.
MEMORY_LIST = (50, 16, 70)
HISTORY_LIST = (0, 104, 200)
POPUP_BACKGROUND = (200, 200, 200)

# One device per screen class; each computes a different line so that, together, every
# digit and operator key is hit on some screen: (size, keys, expected value).
CASES = [
    ("240x320", "7*6=", 42.0),
    ("320x240", "(8-3)/4=", 1.25),
    ("240x240", "1.5+2.5=", 4.0),
    ("480x640", "90/9*3=", 30.0),
    ("640x480", "12-0.25=", 11.75),
]
ONES = "111111"
ANSWER_SLOT = 10
MEMORY_TO_CHOOSE = 3
LONG_PRESS = calculator_install.LONG_PRESS
DRAG_PACE = 0.1  # seconds between the points of the drag over the input line
OFF_THE_DISPLAY = ("store", "history")




def read_memories():
    """(twelve slot values, (active button, index a, index b)) from memory.mem."""
    data = (DATA / "memory.mem").read_bytes()
    values = [struct.unpack_from("<d", data, 40 * i)[0] for i in range(12)]
    return values, struct.unpack_from("<3i", data, 480), len(data)


def read_code_record():
    """(history count, input line) from CodeRecord.cod."""
    fields = (DATA / "CodeRecord.cod").read_bytes().decode("utf-16-le").split(";")
    return int(fields[1]), fields[5]


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class CalculatorPenTest(calculator_install.InstalledCalculator, unittest.TestCase):
    INSTALLATION = CALC

    # ----- steps -----

    def start(self, device, face):
        for name in ("CodeRecord.cod", "memory.mem", "DynaSkin.dat"):
            (DATA / name).unlink(missing_ok=True)
        (DATA / "groupnr.dat").write_bytes(";3;0;10;2;0;0;0;".encode("utf-16-le"))
        device.run(INSTALLED / "Abacine.exe")
        device.wait_window(cls=CLASS)
        skin = read_png(DATA / f"{'Qu' if face.quarter else ''}Skin0.png")
        return self.wait_for(device, "the whole face", lambda shot: not face.corner_mismatches(shot, skin))

    def shot(self, device, name):
        return calculator_install.shot(device, name)

    def wait_for(self, device, what, condition, timeout=harness.WAIT_TIMEOUT):
        """Screenshots until condition(shot) holds; returns that shot."""
        return calculator_install.wait_for_shot(self, device, what, condition, timeout)

    def press(self, device, face, keys):
        """Taps the keys, each once the display shows the one before (store and history
        change nothing there)."""
        for key in keys:
            tap = lambda k=key: device.tap(*face.centre(KEYS[k]))  # noqa: E731
            if key in OFF_THE_DISPLAY:
                tap()
                continue
            before = self.shot(device, "before-key")
            tap()
            self.wait_for(device, f"the key {key!r} on the display",
                          lambda s: calculator_install.display_changed(face, before, s))

    def result_settles(self, device, face):
        """The shot once the result area has stopped changing."""
        return calculator_install.settled(self, device, "the result drawn", face.display_rect(RESULT_RECT))

    def close_and_wait(self, device, face):
        device.tap(*face.centre(KEYS["exit tab"]))
        calculator_install.closed(device)

    # ----- the test -----

    def test_pen_sequences_on_every_screen_class(self):
        for size, line, value in CASES:
            with self.subTest(size=size):
                face = Face(size)
                with harness.Device(size, name=f"pen{size}") as device:
                    self.run_device(device, face, line, value)

    def run_device(self, device, face, line, value):
        shots = device.work
        blank = self.start(device, face)
        device.screenshot(shots / "face.png")

        # A line typed with the pen and evaluated shows its result.
        self.press(device, face, line)
        first = self.result_settles(device, face)
        self.assertTrue(region_changed(blank, first, face.display_rect(RESULT_RECT)))
        first_area = region(first, face.display_rect(RESULT_RECT))
        device.screenshot(shots / "result.png")

        # The line is right-aligned and drawn in the display font whatever the screen's
        # scale: a drag from 38 to 18 pixels left of its end covers some middle ones;
        # Left Delete removes them, so "=" gives a shorter run of ones.
        text = calculator_install.line_text(face)
        self.press(device, face, ["clear"] + list(ONES))
        typed = calculator_install.settled(self, device, "the typed ones drawn", text)
        line_rect = face.display_rect(INPUT_LINE)
        y = (line_rect[1] + line_rect[3]) // 2
        points = [(line_rect[2] - x, y) for x in [38] + list(range(34, 17, -4))]  # up at 18
        selected = calculator_install.changed(self, device, "the selection", text,
                                              lambda: device.stroke(points, pace=DRAG_PACE), typed)
        device.screenshot(shots / "selection.png")
        self.press(device, face, ["left delete", "="])
        shorter = self.result_settles(device, face)
        self.assertTrue(region_changed(selected, shorter, face.display_rect(RESULT_RECT)))
        self.assertNotEqual(region(shorter, face.display_rect(RESULT_RECT)), first_area)

        # Held for a second, memory key a opens the memory list; a row binds the key to
        # that memory and store puts the result into it.
        press_at = face.centre(KEYS["memory a"])
        list_rect = face.popup_rect(MEMORY_LIST, rows=10)
        opened = calculator_install.shot_step(self, device, "the memory list",
                                              lambda: device.tap(*press_at, hold=LONG_PRESS),
                                              lambda s: region(s, list_rect).count(POPUP_BACKGROUND) > 100)
        device.screenshot(shots / "memory-list.png")
        self.assertTrue(region_changed(shorter, opened, list_rect))
        device.tap(*face.popup_row(MEMORY_LIST, MEMORY_TO_CHOOSE))
        self.wait_for(device, "the memory list to close",
                      lambda s: region(s, list_rect).count(POPUP_BACKGROUND) == 0)
        self.press(device, face, ["store"])

        # The history list's second row (newest first) is the first line; evaluated
        # again it shows the same result pixel for pixel.
        history_rect = face.popup_rect(HISTORY_LIST, rows=2)
        calculator_install.shot_step(self, device, "the history list", lambda: self.press(device, face, ["history"]),
                                     lambda s: region(s, history_rect).count(POPUP_BACKGROUND) > 100)
        device.screenshot(shots / "history-list.png")
        device.tap(*face.popup_row(HISTORY_LIST, 1, rows=2))
        self.wait_for(device, "the history list to close",
                      lambda s: region(s, history_rect).count(POPUP_BACKGROUND) == 0)
        self.press(device, face, ["="])
        self.wait_for(device, "the first result again",
                      lambda s: region(s, face.display_rect(RESULT_RECT)) == first_area)
        device.screenshot(shots / "recalled.png")

        self.close_and_wait(device, face)
        values, buttons, length = read_memories()
        self.assertEqual(length, 492)
        self.assertEqual(values[ANSWER_SLOT], value)
        self.assertEqual(buttons[1], MEMORY_TO_CHOOSE)
        stored = values[MEMORY_TO_CHOOSE]
        digits = str(int(stored))
        self.assertTrue(set(digits) == {"1"} and len(digits) < len(ONES) and stored == int(stored),
                        f"memory {MEMORY_TO_CHOOSE} holds {stored}")
        count, _ = read_code_record()
        self.assertEqual(count, 3)


if __name__ == "__main__":
    unittest.main(verbosity=2)
