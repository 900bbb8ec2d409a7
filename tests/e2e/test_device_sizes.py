"""Devices of every handheld screen size: the desktop has the asked size, and the
input panel host docks its panel at the bottom, above the menu bar strip."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402

# Size, and whether it is a small screen (its menu bar is 23 high whatever is stored).
CASES = [("240x320", True), ("320x240", True), ("240x240", True), ("480x640", False), ("640x480", False)]


def menu_bar_height(device, small):
    if small:
        return 23
    stored = device.probe("menubarvalue")[1]
    return 52 if stored == "none" else int(stored)


class DeviceSizeTest(unittest.TestCase):
    def test_panel_docks_on_every_screen(self):
        for size, small in CASES:
            with self.subTest(size=size):
                width, height = harness.parse_size(size)
                with harness.Device(size, host=True) as device:
                    _, text = device.probe("sipinfo")
                    values = [int(v) for v in text.split()]
                    visible, panel = values[1:5], values[5:9]
                    self.assertEqual(values[0] & 3, 3)  # shown and docked
                    self.assertEqual(panel[3], height - menu_bar_height(device, small))
                    # Across the screen or centred, as the current input method asks.
                    self.assertTrue(0 <= panel[0] < panel[2] <= width, panel)
                    self.assertEqual(visible, [0, 0, width, panel[1]])
                    shot = device.screenshot(device.work / f"{size}.png")
                    identify = subprocess.run(["identify", "-format", "%w %h", str(shot)],
                                              stdout=subprocess.PIPE, check=True)
                    self.assertEqual(identify.stdout.decode().split(), [str(width), str(height)])


if __name__ == "__main__":
    unittest.main(verbosity=2)
