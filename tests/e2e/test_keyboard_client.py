"""The keyboard in a device: the input panel host with the real ZendraServer.dll starts
ZendraClient.exe from an installation folder. Pen taps type into another program's
edit control, which keeps the focus; a slide types its text; one-shot Shift, the
number panel, the three sizes (screenshots of each, of a latched Shift and of the
choice list), hiding the panel, a second client, a missing server, missing pictures
and slide files, and the server going away while the pen is down."""

import os
import shutil
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
from keyboard_device import CLIENT_CLASS, CLIENT_EXE, TEST_IM, ZENDRA_IM  # noqa: E402

HELP_EXE = "platform/help/peghelp.exe"
BOX_CLASS = "#32770"

# Extra slides of the test installation: sizes and a launch of a missing program.
EXTRA_SLIDES = ("\r\n[SOUTHWEST]\r\n\r\ns\t\t<smallsize>\r\nm\t\t<mediumsize>\r\ng\t\t<largesize>\r\n"
                "x\t\t<launch>C:\\no\\such\\program.exe;ok\r\n")

LETTERS = "jpwfbxlsaohc  et  urindmqvgykz"  # the letter grid, row by row
CALCULATOR_DIGITS = {"7": (1, 3), "8": (1, 4), "9": (1, 5), "4": (2, 3), "5": (2, 4), "6": (2, 5),
                     "1": (3, 3), "2": (3, 4), "3": (3, 5), "0": (4, 4)}
# Per keyboard size: rows, main grid columns, and the widths of the other panels.
GEOMETRY = {
    1: dict(size=(240, 81), rows=[(0, 16), (17, 32), (33, 48), (49, 64), (65, 80)],
            main=[(0, 19), (20, 39), (40, 59), (60, 79), (80, 99), (100, 120)], mode=31, symbol=33, side=33),
    2: dict(size=(322, 112), rows=[(0, 22), (23, 44), (45, 67), (68, 89), (90, 111)],
            main=[(0, 25), (26, 53), (54, 81), (82, 109), (110, 137), (138, 164)], mode=35, symbol=45, side=44),
    3: dict(size=(480, 160), rows=[(0, 32), (33, 64), (65, 96), (97, 128), (129, 159)],
            main=[(0, 39), (40, 79), (80, 119), (120, 159), (160, 199), (200, 240)], mode=55, symbol=67, side=67),
}


def middle(span):
    return (span[0] + span[1]) // 2


class Keyboard:
    """Points of the keyboard (side bar at the right) on the device's screen."""

    def __init__(self, origin, size):
        self.x0, self.y0 = origin
        self.g = GEOMETRY[size]
        main_width = self.g["main"][-1][1] + 1
        self.main_left = self.g["mode"]
        self.side_left = self.main_left + main_width + self.g["symbol"]
        self.bar_left = self.side_left + self.g["side"]

    def row(self, r):
        return self.y0 + middle(self.g["rows"][r])

    def main_cell(self, r, c):
        return self.x0 + self.main_left + middle(self.g["main"][c]), self.row(r)

    def letter(self, ch):
        i = LETTERS.index(ch)
        return self.main_cell(i // 6, i % 6)

    def digit(self, ch):
        return self.main_cell(*CALCULATOR_DIGITS[ch])

    def mode_key(self, r):
        return self.x0 + self.g["mode"] // 2, self.row(r)

    def side_key(self, r):
        return self.x0 + self.side_left + self.g["side"] // 2, self.row(r)

    def bar_key(self, r):
        return self.x0 + self.bar_left + 10, self.row(r)


class KeyboardClientTest(kd.KeyboardDeviceTest, unittest.TestCase):
    NAME = "kbdclient"
    OPTIONS = {"Keyboard size": 3, "Side bar position": 2, "Produce key at down or up": 1, "Use slides for": 0,
               "Arrows": 1, "Symbols": 0, "Numbers layout": 2}
    PROGRAMS = (CLIENT_EXE, HELP_EXE)
    EXTRA_SLIDES = EXTRA_SLIDES

    @classmethod
    def make_installation(cls):
        """The programs, pictures, slide files and help document in one folder."""
        install = super().make_installation()
        shutil.copy(cls.device.build / "resources/zendra-help/ZendraHelpContents.htm", install)
        return install

    # ----- helpers -----

    def client_rect(self):
        return self.device.wait_window(cls=CLIENT_CLASS)

    def keyboard(self):
        left, top, right, bottom, _ = self.client_rect()
        size = {w: s for s, g in GEOMETRY.items() for w in [g["size"][0]]}[right - left]
        return Keyboard((left, top), size)

    def edit_text(self):
        return kd.edit_text(self.device)

    def setUp(self):
        if self.count_clients() == 0:  # a test that failed on the way may have ended it
            self.select_zendra()
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")

    def wait_text(self, expected):
        try:
            kd.wait_edit_text(self.device, expected)
        except harness.DeviceError:
            self.assertEqual(self.edit_text(), expected)

    def tap(self, point):
        self.device.tap(*point)

    def type_taps(self, before, keys):
        """Taps each (point, character) and waits until the character has arrived."""
        text = before
        for point, ch in keys:
            self.tap(point)
            text += ch
            self.wait_text(text)

    def tap_redrawn(self, point, what):
        kd.tap_redrawn(self.device, point, self.client_rect()[:4], what)

    def slide(self, start, dx, dy, before_up=None):
        kd.slide(self.device, start, dx, dy, before_up)

    def shot(self, name):
        path = self.device.screenshot(self.device.work / name)
        print(f"screenshot: {path}", file=sys.stderr)
        return path

    def wait_size(self, width, height):
        self.device.wait_for(lambda: self.client_rect()[2] - self.client_rect()[0] == width
                             and self.client_rect()[3] - self.client_rect()[1] == height,
                             what=f"a {width} x {height} keyboard")

    def shot_choice_list(self):
        self.device.wait_for(lambda: self.device.probe("find", "ListBox", "-", 0, check=False)[1].endswith(" 1"),
                             what="the choice list")
        self.shot("keyboard-choice-list.png")

    def wait_box(self):
        """Waits until a box captioned "Zendra" is shown."""
        self.device.wait_for(lambda: self.device.wait_window(cls=BOX_CLASS, title="Zendra")[4] == 1,
                             what="the box")

    def count_clients(self):
        return int(self.device.probe("count", CLIENT_CLASS)[1])

    # ----- tests -----

    def test_the_keyboard_sits_on_the_panel_and_taps_type(self):
        left, top, right, bottom, visible = self.client_rect()
        self.assertEqual(visible, 1)
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")
        self.assertEqual((right - left, bottom - top), GEOMETRY[3]["size"])
        self.device.wait_for(lambda: self.client_rect()[:4] == tuple(
            int(v) for v in self.device.probe("sipinfo")[1].split()[5:9]), what="the keyboard over the panel")
        self.shot("keyboard-large.png")
        kb = self.keyboard()
        before = self.edit_text()
        self.type_taps(before, [(kb.letter(ch), ch) for ch in "hat"])
        self.tap(kb.letter(" "))
        self.tap(kb.letter("o"))  # the probe's text loses trailing blanks
        self.wait_text(before + "hat o")
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")

    def test_a_slide_types_its_text(self):
        kb = self.keyboard()
        before = self.edit_text()
        # East from "t": "the ". The "t" typed at pen-down is taken back first.
        self.slide(kb.letter("t"), 45, 0, before_up=self.shot_choice_list)
        self.tap(kb.letter("s"))
        self.wait_text(before + "the s")
        self.assertEqual(self.device.probe("find", "ListBox", "-", 0)[1].split()[-1], "0")

    def test_one_shot_shift_capitalises_one_letter(self):
        kb = self.keyboard()
        before = self.edit_text()
        self.tap_redrawn(kb.side_key(2), "Shift drawn latched")
        self.shot("keyboard-shift-latched.png")
        self.type_taps(before, [(kb.letter("o"), "O"), (kb.letter("k"), "k")])
        self.shot("keyboard-shift-released.png")

    def test_the_number_panel_types_digits(self):
        kb = self.keyboard()
        before = self.edit_text()
        self.tap_redrawn(kb.mode_key(4), "the number panel")  # 123
        self.shot("keyboard-numbers.png")
        self.type_taps(before, [(kb.digit(ch), ch) for ch in "2026"])
        self.tap_redrawn(kb.mode_key(4), "the letters")  # abc
        self.tap(kb.letter("a"))
        self.wait_text(before + "2026a")

    def test_sizes_follow_the_size_slides(self):
        for letter, size in (("m", 2), ("s", 1), ("g", 3)):
            kb = self.keyboard()
            before = self.device.pixels()
            self.slide(kb.letter(letter), -30, 30)
            width, height = GEOMETRY[size]["size"]
            self.wait_size(width, height)
            self.device.wait_for(lambda: self.client_rect()[:4] == tuple(
                int(v) for v in self.device.probe("sipinfo")[1].split()[5:9]), what="the panel sized")
            self.device.wait_drawn(self.client_rect()[:4], before, "the keyboard drawn in its new size")
            self.shot(f"keyboard-{('', 'small', 'medium', 'large-again')[size]}.png")
            if size != 3:
                before = self.edit_text()
                self.tap(self.keyboard().letter("o"))
                self.wait_text(before + "o")

    def test_a_launch_of_a_missing_program_changes_nothing_else(self):
        kb = self.keyboard()
        before = self.edit_text()
        self.slide(kb.letter("x"), -30, 30)
        self.wait_text(before + "ok")
        self.tap(kb.letter("a"))
        self.wait_text(before + "oka")
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")

    def test_a_second_client_ends_and_the_keyboard_types_on(self):
        # The desktop launcher returns once it has created the client; its exit status
        # says only whether it could open the device's desktop, never how the client
        # ended. What counts is what a user sees: the second client gone, one keyboard,
        # no box, and the keyboard still typing.
        launcher = self.device.run(self.install / "ZendraClient.exe")
        launcher.wait(timeout=60)
        self.device.wait_for(lambda: self.device.processes("ZendraClient.exe") == 1,
                             what="the second client to end")
        self.assertEqual(self.count_clients(), 1)
        self.assertNotEqual(self.device.probe("find", BOX_CLASS, "Zendra", 0, check=False)[0], 0)
        kb = self.keyboard()
        before = self.edit_text()
        self.tap(kb.letter("a"))
        self.wait_text(before + "a")

    def test_the_menu_starts_help_and_hiding_hides_the_keyboard(self):
        kb = self.keyboard()
        # The menu opens upwards from the keyboard; its first item starts the help viewer.
        self.tap(kb.bar_key(4))  # info
        menu = self.device.wait_window(cls="#32768")
        self.assertLessEqual(menu[3], kb.y0 + 2)
        self.shot("keyboard-menu.png")
        self.tap((menu[0] + 20, menu[1] + 8))
        self.device.wait_for(lambda: self.device.wait_window(cls="HelpViewer")[4] == 1, what="the help viewer")
        self.shot("help-viewer.png")
        self.device.probe("close", "HelpViewer")
        self.device.wait_for(lambda: self.device.probe("find", "HelpViewer", "-", 0, check=False)[0] != 0,
                             what="the help viewer to close")
        # The viewer had the focus: back into the edit control, caret at the end.
        self.device.key("End", focus=kd.EDIT_FOCUS, at=(100, 45))
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")
        self.tap(kb.bar_key(0))  # hide
        self.device.wait_for(lambda: self.client_rect()[4] == 0, what="the keyboard hidden")
        self.device.probe("sipshow", 1)
        self.device.wait_for(lambda: self.client_rect()[4] == 1, what="the keyboard shown again")

    def test_deselecting_with_the_pen_down_ends_the_client(self):
        kb = self.keyboard()
        start = kb.letter("a")
        area = self.client_rect()[:4]
        before = self.device.pixels(area)
        self.device.pen_down(*start)
        self.device.pen_move(start[0] + 40, start[1])
        self.device.wait_for(lambda: self.device.pixels(area) != before, what="the key drawn under the pen")
        self.device.probe("setim", TEST_IM)
        self.device.wait_for(lambda: self.device.probe("find", CLIENT_CLASS, "-", 0, check=False)[0] != 0,
                             what="the client to end")
        self.device.pen_up(start[0] + 40, start[1])
        self.assertEqual(self.count_clients(), 0)
        # A client started by hand now finds no server.
        self.device.run(self.install / "ZendraClient.exe")
        self.wait_box()
        self.shot("client-without-server.png")
        self.device.probe("close", BOX_CLASS)
        self.device.wait_for(lambda: self.device.probe("find", BOX_CLASS, "-", 0, check=False)[0] != 0,
                             what="the box to close")
        self.assertEqual(self.count_clients(), 0)

    def test_without_pictures_and_slide_files_the_keyboard_still_types(self):
        self.device.probe("setim", TEST_IM)
        self.device.wait_for(lambda: self.count_clients() == 0, what="the client to end")
        os.rename(self.install / "Zendra bitmaps", self.install / "bitmaps-away")
        os.rename(self.install / "Zendra slidefiles", self.install / "slidefiles-away")
        try:
            self.device.probe("setim", ZENDRA_IM)
            self.wait_box()
            self.shot("client-missing-slide-file.png")
            self.device.probe("close", BOX_CLASS)
            self.client_rect()
            self.device.wait_for(lambda: self.client_rect()[4] == 1, what="the keyboard")
            self.shot("keyboard-plain.png")
            kb = self.keyboard()
            before = self.edit_text()
            self.type_taps(before, [(kb.letter(ch), ch) for ch in "hi"])
            self.slide(kb.letter("t"), 45, 0)  # no slides: a tap
            self.wait_text(before + "hit")
            self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")
        finally:
            os.rename(self.install / "bitmaps-away", self.install / "Zendra bitmaps")
            os.rename(self.install / "slidefiles-away", self.install / "Zendra slidefiles")
            self.device.probe("setim", TEST_IM)  # a keyboard that has read them again
            self.device.wait_for(lambda: self.count_clients() == 0, what="the client to end")
            self.select_zendra()


if __name__ == "__main__":
    unittest.main(verbosity=2)
