"""The installed calculator shows its skins: on each screen class the keypad on the
screen is the skin picture pixel for pixel (the square picture on a square screen,
doubled on a double-resolution one), memory key a carries the selected mark, the
display has the skin record's background colour, and a key held down shows the
pressed overlay ANDed over it. Installed with the setup program into a Wine prefix
of its own."""

import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import PLAIN_AREAS, design_rect, read_screenshot  # noqa: E402

sys.path.insert(0, str(harness.SOURCE / "resources" / "abacine-data"))
from pngfile import read_png  # noqa: E402

CALC = calculator_install.Installation("calculator", "AbacineE2E")
BUILD, SETUP, CLASS = calculator_install.BUILD, calculator_install.SETUP, calculator_install.CLASS
INSTALLED = CALC.installed
# Screen size, skin index.
CASES = [("240x320", 0), ("240x320", 1), ("240x320", 2), ("240x240", 1), ("480x640", 2)]
MEMORY_A = design_rect("button.21")
MEMORY_SELECTED = design_rect("memory_selected")[:2]
KEY_SEVEN = design_rect("button.8")
DIGIT_OVERLAY = design_rect("pressed_overlay_digits")[:2]
DISPLAY_SPOT = (100, 60)




class Screen:
    """How design coordinates and skin pixels land on a screen class."""

    def __init__(self, size):
        self.width, self.height = harness.parse_size(size)
        self.square = self.width == self.height
        self.factor = 1 if self.width == 240 else 2

    def skin_y(self, y):
        return y * 3 // 4 if self.square else y

    def area(self, rect):
        """Skin pixels of a design rectangle: (skin x, skin y) pairs."""
        x0, y0, x1, y1 = rect
        return [(x, y) for y in range(self.skin_y(y0), self.skin_y(y1)) for x in range(x0, x1)]

    def screen_point(self, x, y):
        return x * self.factor, y * self.factor


def record_display_colour(index):
    fields = (BUILD / "abacine-data" / "groupdata.dat").read_bytes().decode("utf-16-le").split(";")
    value = int(fields[1 + 11 * index + 3], 16)
    return (value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF)


def mismatches(shot, screen, expected):
    """Skin points whose screen pixels differ from the expected colours."""
    wrong = []
    for (x, y), colour in expected.items():
        sx, sy = screen.screen_point(x, y)
        if shot.at(sx, sy) != colour:
            wrong.append(((x, y), shot.at(sx, sy), colour))
    return wrong


def anded(skin, screen, rect, source):
    """The skin pixels of rect with the skin area from source ANDed over them."""
    x0, y0 = rect[0], screen.skin_y(rect[1])
    sx, sy = source[0], screen.skin_y(source[1])
    result = {}
    for x, y in screen.area(rect):
        a, b = skin.at(x, y), skin.at(sx + x - x0, sy + y - y0)
        result[(x, y)] = tuple(p & q for p, q in zip(a, b))
    return result


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class CalculatorSkinTest(calculator_install.InstalledCalculator, unittest.TestCase):
    INSTALLATION = CALC

    def start(self, device, skin_index):
        settings = INSTALLED / "AbacineData" / "groupnr.dat"
        settings.write_bytes(f";3;{skin_index};10;2;0;0;0;".encode("utf-16-le"))
        device.run(INSTALLED / "Abacine.exe")
        device.wait_window(cls=CLASS)

    def wait_for_face(self, device, screen, expected):
        """Screenshots until the expected pixels show (the first paint may take a while)."""
        deadline = time.time() + harness.WAIT_TIMEOUT
        while True:
            shot = read_screenshot(device.screenshot(device.work / "face.png"))
            wrong = mismatches(shot, screen, expected)
            if not wrong:
                return shot
            if time.time() > deadline:
                self.fail(f"{len(wrong)} pixels differ from the skin, first {wrong[:3]}")
            time.sleep(harness.WAIT_STEP * 3)  # the next look, not a wait for a state

    def test_face_is_the_skin_on_every_screen_class(self):
        for size, index in CASES:
            with self.subTest(size=size, skin=index):
                screen = Screen(size)
                skin = read_png(BUILD / "abacine-data" / f"{'Qu' if screen.square else ''}Skin{index}.png")
                expected = {p: skin.at(*p) for rect in PLAIN_AREAS for p in screen.area(rect)}
                expected.update(anded(skin, screen, MEMORY_A, MEMORY_SELECTED))
                with harness.Device(size) as device:
                    self.start(device, index)
                    shot = self.wait_for_face(device, screen, expected)
                    sx, sy = screen.screen_point(DISPLAY_SPOT[0], screen.skin_y(DISPLAY_SPOT[1]))
                    self.assertEqual(shot.at(sx, sy), record_display_colour(index))

    def test_held_key_shows_the_pressed_overlay(self):
        screen = Screen("240x320")
        skin = read_png(BUILD / "abacine-data" / "Skin0.png")
        with harness.Device("240x320") as device:
            self.start(device, 0)
            self.wait_for_face(device, screen, {p: skin.at(*p) for p in screen.area(KEY_SEVEN)})
            device.pen_down(60, 122)
            try:
                self.wait_for_face(device, screen, anded(skin, screen, KEY_SEVEN, DIGIT_OVERLAY))
            finally:
                device.pen_up(60, 122)
            # Released, the key is plain again.
            self.wait_for_face(device, screen, {p: skin.at(*p) for p in screen.area(KEY_SEVEN)})


if __name__ == "__main__":
    unittest.main(verbosity=2)
