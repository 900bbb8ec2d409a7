"""The installed calculator on PC screens, run as `wine Abacine.exe` without a virtual
desktop: on 1024x768, 800x600 and 1920x1080 it opens as a window captioned "Abacine" whose
client is the device area of the handheld class that fits (480x640, 240x320, 480x640),
shows the whole face there, computes with the pen, opens its memory list and a dialog
inside the area, comes back when started again while minimised, and ends with its files
saved through the exit tab and through the caption's close box."""

import struct
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from calculator_face import Face, design_rect, keys, read_screenshot, region, region_changed  # noqa: E402
from pc_screen import Offset, PcScreen  # noqa: E402

sys.path.insert(0, str(harness.SOURCE / "resources" / "abacine-data"))
from pngfile import read_png  # noqa: E402

CALC = calculator_install.Installation("calculator-pc", "AbacinePc")
SETUP, CLASS = calculator_install.SETUP, calculator_install.CLASS
INSTALLED, DATA = CALC.installed, CALC.data
CAPTION = "Abacine"
DIALOG = "#32770"
MENU_BAR = "ToolbarWindow32"

KEYS = keys("7", "6", "*", "=", "memory a", "tools tab", "exit tab")
RESULT_RECT = design_rect("result")
MEMORY_LIST = (50, 16, 70)
TOOLS_LIST = (5, 16, 100)
ASSIGN_BUTTONS = 3
GROUP_DIALOG_OK = (120, 296, 160, 320)
POPUP_BACKGROUND = (200, 200, 200)
ANSWER_SLOT = 10
WM_SYSCOMMAND, SC_MINIMIZE = 0x0112, 0xF020

# (PC screen, device area, the way the window is closed)
CASES = [
    ("1024x768", "480x640", "exit tab"),
    ("800x600", "240x320", "close box"),
    ("1920x1080", "480x640", "close box"),
]


def answer():
    data = (DATA / "memory.mem").read_bytes()
    return struct.unpack_from("<d", data, 40 * ANSWER_SLOT)[0]


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class CalculatorPcTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        CALC.install()
        CALC.end()  # the PC screens start their own sessions

    @classmethod
    def tearDownClass(cls):
        CALC.end()

    # ----- the device area on the screen -----

    def area_shot(self, name):
        """The device area of a screenshot, in device coordinates."""
        whole = self.screen.screenshot(self.screen.work / f"{name}-screen.png")
        left, top, right, bottom = self.area
        cut = self.screen.work / f"{name}.png"
        subprocess.run(["convert", str(whole), "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                        str(cut)], check=True)
        return read_screenshot(cut)

    def wait_for(self, what, condition, timeout=harness.WAIT_TIMEOUT):
        deadline = time.time() + timeout
        while True:
            shot = self.area_shot("wait")
            if condition(shot):
                return shot
            if time.time() > deadline:
                self.screen.screenshot(self.screen.work / "failed.png")
                self.fail(f"timed out waiting for {what} (see {self.screen.work / 'failed.png'})")
            time.sleep(harness.WAIT_STEP * 3)  # the next look

    def tap(self, design_key):
        self.screen.tap(*self.at.point(self.face.centre(KEYS[design_key])))

    def count(self, cls):
        return int(self.screen.probe("count", cls, check=False)[1].strip() or 0)

    # ----- steps -----

    def start(self, area_size):
        for name in ("CodeRecord.cod", "memory.mem", "DynaSkin.dat"):
            (DATA / name).unlink(missing_ok=True)
        (DATA / "groupnr.dat").write_bytes(";3;0;10;2;0;0;0;".encode("utf-16-le"))
        self.screen.run(INSTALLED / "Abacine.exe")
        self.screen.wait_window(cls=CLASS, title=CAPTION)
        self.area = self.screen.client(CLASS, CAPTION)
        self.face = Face(area_size)
        self.at = Offset(self.face, self.area[:2])
        skin = read_png(DATA / f"{'Qu' if self.face.quarter else ''}Skin0.png")
        self.wait_for("the whole face", lambda shot: not self.face.corner_mismatches(shot, skin))
        return self.screen.wait_window(cls=CLASS, title=CAPTION)

    def check_window(self, outer, screen_size, area_size):
        width, height = harness.parse_size(screen_size)
        left, top, right, bottom = self.area
        self.assertEqual((right - left, bottom - top), harness.parse_size(area_size))
        self.assertEqual(outer[4], 1)
        self.assertGreater(top, outer[1], "a caption above the client")
        self.assertTrue(0 <= outer[0] and outer[2] <= width and 0 <= outer[1] and outer[3] <= height,
                        f"window {outer} on the {screen_size} screen")
        # The hidden menu bar, made after the face is drawn, leaves the window active.
        self.screen.wait_for(lambda: self.count(MENU_BAR) == 1, what="the calculator's menu bar")
        self.assertEqual(self.screen.probe("focusid")[1].split()[-1], CLASS, "the calculator is the active window")

    def compute(self):
        before = self.area_shot("before")
        for key in "7*6=":  # taken in order; only the result is waited for
            self.tap(key)
        self.wait_for("the result", lambda s: region_changed(before, s, self.face.display_rect(RESULT_RECT)))

    def memory_list(self):
        press = self.at.point(self.face.centre(KEYS["memory a"]))
        self.screen.tap(*press, hold=calculator_install.LONG_PRESS)
        rect = self.face.popup_rect(MEMORY_LIST, rows=10)
        self.wait_for("the memory list", lambda s: region(s, rect).count(POPUP_BACKGROUND) > 100)
        self.screen.screenshot(self.screen.work / "memory-list.png")
        self.screen.tap(*self.at.point(self.face.popup_row(MEMORY_LIST, 0)))
        self.wait_for("the memory list to close", lambda s: region(s, rect).count(POPUP_BACKGROUND) == 0)

    def dialog_inside(self):
        self.tap("tools tab")
        rect = self.face.popup_rect(TOOLS_LIST, rows=6)
        self.wait_for("the tools list", lambda s: region(s, rect).count(POPUP_BACKGROUND) > 100)
        self.screen.tap(*self.at.point(self.face.popup_row(TOOLS_LIST, ASSIGN_BUTTONS)))
        found = self.screen.wait_window(cls=DIALOG)
        self.screen.wait_for(lambda: self.screen.client(DIALOG) is not None, what="the dialog")
        self.assertEqual(tuple(found[:4]), self.area, "the dialog covers the device area")
        self.screen.screenshot(self.screen.work / "dialog.png")
        self.screen.tap(*self.at.point(self.face.centre(GROUP_DIALOG_OK)))
        self.screen.wait_for(lambda: self.count(DIALOG) == 0, what="the dialog to close")

    def second_start(self, outer):
        self.screen.probe("send", CLASS, CAPTION, 0, WM_SYSCOMMAND, SC_MINIMIZE, 0)
        self.screen.wait_for(lambda: self.screen.wait_window(cls=CLASS, title=CAPTION)[:4] != outer[:4],
                             what="the window to be minimised")
        second = self.screen.run(INSTALLED / "Abacine.exe")
        second.wait(timeout=60)
        self.screen.wait_for(lambda: self.screen.wait_window(cls=CLASS, title=CAPTION)[:4] == outer[:4],
                             what="the first window back in its place")
        self.assertEqual(self.count(CLASS), 1)

    def close(self, way, outer):
        if way == "exit tab":
            self.tap("exit tab")
        else:
            # The close box: the right end of the caption, which Wine draws itself here.
            self.screen.tap(self.area[2] - 10, (outer[1] + self.area[1]) // 2)
        self.screen.wait_for(lambda: self.count(CLASS) == 0, what=f"Abacine to close by the {way}")
        self.assertEqual(answer(), 42.0)

    # ----- the test -----

    def test_window_on_pc_screens(self):
        for screen_size, area_size, way in CASES:
            with self.subTest(screen=screen_size):
                with PcScreen(screen_size, name=f"pc{screen_size}") as self.screen:
                    outer = self.start(area_size)
                    self.check_window(outer, screen_size, area_size)
                    self.compute()
                    self.memory_list()
                    self.dialog_inside()
                    self.second_start(outer)
                    self.area_shot("face")
                    self.close(way, outer)


if __name__ == "__main__":
    unittest.main(verbosity=2)
