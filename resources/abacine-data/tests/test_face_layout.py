#!/usr/bin/env python3
"""face.toml against the program's own layout table (calc/keypad/KeypadLayout.cpp, printed
by abacine-tables layout): every rectangle the skin pictures draw lies where the program
copies from and hits. ABACINE_TABLES names the built tool."""

import os
import subprocess
import sys
import tomllib
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(SOURCE))

import abacine_data  # noqa: E402

TOOL = os.environ.get("ABACINE_TABLES")
FIRST_DYNAMIC, LAST_DYNAMIC, FIRST_TOP_ROW = 27, 41, 42
# face.toml's pressed overlays, in their order.
OVERLAYS = ["pressed_overlay_digits", "pressed_overlay_memory", "pressed_overlay_functions",
            "pressed_overlay_button41"]


def program_layout():
    out = subprocess.run([TOOL, "layout"], capture_output=True, text=True, check=True, timeout=60).stdout
    return {name: [int(v) for v in values] for name, *values in (line.split() for line in out.splitlines())}


@unittest.skipUnless(TOOL, "ABACINE_TABLES not set")
class FaceLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.layout = program_layout()
        with open(SOURCE / "face.toml", "rb") as f:
            cls.face = tomllib.load(f)

    def test_display_and_tabs(self):
        self.assertEqual(self.face["display"], self.layout["display"])
        offset = self.face["tab_pressed_offset"]
        for i, tab in enumerate(self.face["tabs"]):
            x0, y0, x1, y1 = tab["rect"]
            self.assertEqual(tab["rect"], self.layout[f"tab.{i}"], f"tab {i}")
            self.assertEqual([x0, y0 + offset, x1, y1 + offset], self.layout[f"tab_pressed.{i}"], f"tab {i}")
        self.assertEqual(len(self.face["tabs"]), sum(name.startswith("tab.") for name in self.layout))

    def test_buttons(self):
        ids = [b["id"] for b in self.face["buttons"]]
        self.assertEqual(sorted(ids + list(range(FIRST_DYNAMIC, LAST_DYNAMIC + 1))), list(range(1, 48)))
        top = self.face["top_pressed_top"]
        for button in self.face["buttons"]:
            number, rect = button["id"], button["rect"]
            self.assertEqual(rect, self.layout[f"button.{number}"], f"button {number}")
            if number >= FIRST_TOP_ROW:
                x0, y0, x1, y1 = rect
                self.assertEqual([x0, top, x1, top + y1 - y0], self.layout[f"top_row_pressed.{number - FIRST_TOP_ROW}"],
                                 f"button {number} held")

    def test_function_labels(self):
        count = len(self.face["functions"])
        self.assertEqual(count, sum(name.startswith("function_label.") for name in self.layout))
        for k in range(count):
            self.assertEqual(abacine_data.function_rect(self.face, k), self.layout[f"function_label.{k}"], f"label {k}")
        for number in range(FIRST_DYNAMIC, LAST_DYNAMIC + 1):  # the face shows labels 0..14 on them
            self.assertEqual(self.layout[f"button.{number}"], self.layout[f"function_label.{number - FIRST_DYNAMIC}"])

    def test_sprites(self):
        self.assertEqual([o["rect"] for o in self.face["pressed_overlays"]], [self.layout[n] for n in OVERLAYS])
        self.assertEqual(self.face["memory_selected"], self.layout["memory_selected"])
        self.assertEqual(self.face["comma_key"]["rect"], self.layout["comma_key"])
        self.assertEqual([self.face["unit_value_box"], self.face["unit_value_box"], self.face["unit_name_box"],
                          self.face["unit_name_pressed"]], [self.layout[f"unit_box_sprite.{i}"] for i in range(4)])


if __name__ == "__main__":
    unittest.main()
