"""The keyboard's tools against the running keyboard, driven with the pen and keys: a
slide defined in ZendraSlides types its text once the editor has closed; a smaller
keyboard size chosen in ZendraOptions resizes the keyboard when the sheet closes; a
slides font chosen in ZendraSlidesFont reaches the choice list; the default input
method chosen on the options' "Operations" page is current in a new device after
its start-up run. Then every window of the editor on a 240 x 320 screen, each
screenshot saved, with every command of the list's menu bar on the screen."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
from keyboard_device import CLIENT_CLASS, OPTIONS_KEY, PRODUCT_KEY, TEST_IM, ZENDRA_IM  # noqa: E402

SLIDES_EXE = "keyboard/slides/ZendraSlides.exe"
OPTIONS_EXE = "keyboard/tools/options/ZendraOptions.exe"
FONT_EXE = "keyboard/tools/slidesfont/ZendraSlidesFont.exe"
STARTUP_EXE = "keyboard/tools/startup/ZendraStartup.exe"
TOUR_EXE = "keyboard/slides/slides_tour.exe"
DIALOG = "#32770"
STARTUP_KEY = r"HKLM\Software\Handheld\Startup"
SIP_KEY = r"HKCU\ControlPanel\Sip"

# Window messages the probe sends.
WM_COMMAND = 0x111
IDCANCEL = 2
LVM_GETITEMCOUNT = 0x1004
LB_GETITEMRECT = 0x198
LB_GETITEMHEIGHT = 0x1A1
LB_SETTOPINDEX = 0x197
CB_FINDSTRINGEXACT = 0x158
TB_GETITEMRECT = 0x41D
TB_BUTTONCOUNT = 0x418
TCM_GETITEMRECT = 0x130A
SHEET_TAB_ID = 0x3020

# Controls of the editor, the options sheet and the font dialog.
SOUTH_EAST_BUTTON = 203
DEFINE_LETTER = 215
LIST_DIRECTION = 301
LIST_LETTER = 302
SLIDES_LIST = 304
DEF_DIRECTION = 400
DEF_KEY = 402
DEF_TEXT = 403
KEYBOARD_SIZE = 2201
INPUT_METHOD = 2302
FACE = 1001
POINTS = 1002
ITALIC = 1004
DONE = 1  # the shell's OK button in a dialog's title row

VISUAL_PAGE = 2
OPERATIONS_PAGE = 3
MEDIUM = 1  # item of the size list on a 480-pixel-wide screen
SIXTEEN_POINTS = 9  # item of the size list
SLIDE_FACES = ("DejaVu Sans", "Liberation Sans", "Nimbus Sans")  # the first the device has

# The letter grid row by row, and per keyboard width (side bar at the right) the
# width of the mode keys, the rows and the columns of the letter grid.
LETTERS = "jpwfbxlsaohc  et  urindmqvgykz"
GRIDS = {
    480: (55, [(0, 32), (33, 64), (65, 96), (97, 128), (129, 159)],
          [(0, 39), (40, 79), (80, 119), (120, 159), (160, 199), (200, 240)]),
    322: (35, [(0, 22), (23, 44), (45, 67), (68, 89), (90, 111)],
          [(0, 25), (26, 53), (54, 81), (82, 109), (110, 137), (138, 164)]),
}

NEW_SLIDE = "wide tools"  # South east from "w": no slide of the shipped files


def middle(span):
    return (span[0] + span[1]) // 2


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


class KeyboardToolsDevice(kd.KeyboardDeviceTest):
    """A device with the keyboard and no stored product key or start-up entry, and the
    helpers of the tools' tests."""

    NAME = "kbdtools"
    OPTIONS = {"Keyboard size": 3, "Side bar position": 2, "Produce key at down or up": 1, "Use slides for": 0,
               "Arrows": 1, "Symbols": 0, "Numbers layout": 2, "Slide to choice": 0}

    @classmethod
    def prepare_registry(cls):
        cls.reg("delete", PRODUCT_KEY, "/f")
        cls.reg("delete", STARTUP_KEY, "/v", "ZendraStartup", "/f")

    @classmethod
    def clean_registry(cls):
        cls.reg("delete", STARTUP_KEY, "/v", "ZendraStartup", "/f")

    @classmethod
    def reg(cls, *args):
        """Adding must succeed; deleting what is not there and querying a missing value may fail."""
        return kd.reg(cls.device, *args, check=args[0] == "add")

    @classmethod
    def reg_value(cls, key, name):
        out = cls.reg("query", key, "/v", name).stdout.decode(errors="replace")
        for line in out.splitlines():
            parts = line.split(None, 2)
            if len(parts) == 3 and parts[0] == name.split()[0] and line.strip().startswith(name):
                return line.strip()[len(name):].split(None, 1)[1].strip()
        return None

    # ----- the pen on controls -----

    def control(self, title, control_id, cls=DIALOG):
        """The screen rectangle of a control of the topmost matching window."""
        fields = self.device.probe("child", cls, title, control_id)[1].split()
        return tuple(int(v) for v in fields[1:5])

    def item(self, cls, title, control_id, message, index):
        return tuple(int(v) for v in self.device.probe("itemrect", cls, title, control_id, message, index)[1].split())

    def send(self, cls, title, control_id, message, wparam=0, lparam=0):
        return int(self.device.probe("send", cls, title, control_id, message, wparam, lparam)[1])

    def tap(self, point):
        self.device.tap(*point)

    def tap_control(self, title, control_id, cls=DIALOG):
        self.tap(centre(self.control(title, control_id, cls)))

    def choose(self, title, control_id, index):
        """Opens a drop-down list by its arrow and taps one of its items."""
        left, top, right, bottom = self.control(title, control_id)
        self.tap((right - 8, (top + bottom) // 2))
        self.device.wait_for(lambda: self.device.probe("find", "ComboLBox", "-", 0, check=False)[1].endswith(" 1"),
                             what="the open list")
        self.tap(centre(self.item("ComboLBox", "-", 0, LB_GETITEMRECT, index)))
        self.device.wait_for(lambda: self.device.probe("find", "ComboLBox", "-", 0, check=False)[1].endswith(" 0"),
                             what="the list closed")

    def wait_reg_value(self, key, name, expected):
        self.device.wait_for(lambda: self.reg_value(key, name) == expected, what=f"{name} stored as {expected}")

    def dialogs(self):
        return int(self.device.probe("count", DIALOG)[1])

    def bar_button(self, index):
        """A button of the topmost menu bar."""
        return self.item("ToolbarWindow32", "-", 0, TB_GETITEMRECT, index)

    def rows(self):
        return self.send(DIALOG, "Zendra Slides", SLIDES_LIST, LVM_GETITEMCOUNT)

    def back_to_main_window(self):
        """Cancels the editor's top windows until its main window is on top."""
        for _ in range(10):
            if self.device.probe("child", DIALOG, "Zendra Slides", DEFINE_LETTER, check=False)[0] == 0:
                return
            count = self.dialogs()
            self.device.probe("send", DIALOG, "-", 0, WM_COMMAND, IDCANCEL, 0, check=False)
            self.device.wait_for(lambda: self.dialogs() < count, what="the top window to close")
        self.fail("the editor's main window did not come back")

    def wait_gone(self, cls, title):
        self.device.wait_gone(cls, title)

    def shot(self, name):
        path = self.device.screenshot(self.device.work / name)
        print(f"screenshot: {path}", file=sys.stderr)
        return path

    # ----- the keyboard -----

    def client_rect(self):
        return self.device.wait_window(cls=CLIENT_CLASS)[:4]

    def letter(self, ch):
        left, top, right, _ = self.client_rect()
        mode, rows, columns = GRIDS[right - left]
        i = LETTERS.index(ch)
        return left + mode + middle(columns[i % 6]), top + middle(rows[i // 6])

    def reselect_keyboard(self):
        self.device.probe("setim", TEST_IM)
        self.device.wait_for(lambda: self.device.probe("find", CLIENT_CLASS, "-", 0, check=False)[0] != 0,
                             what="the keyboard to end")
        self.device.probe("setim", ZENDRA_IM)
        self.device.wait_for(lambda: self.device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown")

    def edit_text(self):
        return kd.edit_text(self.device)

    def focus_edit(self):
        self.device.key("End", focus=kd.EDIT_FOCUS, at=(100, 45))

    def slide(self, start, dx, dy, before_up=None):
        kd.slide(self.device, start, dx, dy, before_up)

    def wait_text(self, expected):
        try:
            kd.wait_edit_text(self.device, expected)
        except harness.DeviceError:
            self.assertEqual(self.edit_text(), expected)

    def wait_focused_text(self, expected):
        self.device.wait_for(lambda: self.device.probe("focustext")[1] == expected, what=f"the text {expected!r}")


class KeyboardToolsTest(KeyboardToolsDevice, unittest.TestCase):
    """The editor, the options and the font chooser with the running keyboard."""


    def test_a_slide_defined_in_the_editor_types_its_text(self):
        device = self.device
        device.run(SLIDES_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Slides")
        self.shot("slides-main-480x640.png")
        self.tap_control("Zendra Slides", SOUTH_EAST_BUTTON)
        device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Slides", LIST_DIRECTION,
                                             check=False)[0] == 0, what="the South east list")
        self.assertEqual(self.rows(), 14)  # the symbol panel's ten marks, d, l, m and t
        self.shot("slides-direction-list-480x640.png")
        self.tap(centre(self.bar_button(1)))  # Add
        device.wait_for(lambda: device.probe("child", DIALOG, "-", DEF_TEXT, check=False)[0] == 0,
                        what="the definition dialog")
        # The letter typed into the empty key field passes the focus to the text.
        device.key("w", focus=("Edit", DEF_KEY), at=centre(self.control("-", DEF_KEY)))
        device.type_text(NEW_SLIDE, focus=("Edit", DEF_TEXT))
        self.wait_focused_text(NEW_SLIDE)
        self.shot("slides-definition-480x640.png")
        self.tap(centre(self.bar_button(1)))  # OK
        device.wait_for(lambda: device.probe("child", DIALOG, "-", DEF_TEXT, check=False)[0] != 0,
                        what="the definition dialog to close")
        self.assertEqual(self.rows(), 15)
        self.shot("slides-direction-list-added-480x640.png")
        self.tap_control("Zendra Slides", DONE)  # the list
        self.device.wait_for(lambda: self.device.probe("child", DIALOG, "Zendra Slides", DEFINE_LETTER,
                                                       check=False)[0] == 0, what="the main window")
        self.tap_control("Zendra Slides", DONE)  # the editor: saved, the keyboard reloads
        self.wait_gone(DIALOG, "Zendra Slides")
        saved = (self.install / "Zendra slidefiles" / "CustomSlides.txt").read_bytes()
        self.assertIn(b"\nw\t\t" + NEW_SLIDE.encode() + b"\n", saved.split(b"[SOUTH]")[0].split(b"[SOUTHEAST]")[1])

        # The editor lowered the panel; raised again, the keyboard types the new slide.
        self.device.probe("sipshow", 1)
        self.device.wait_for(lambda: self.device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown")
        kd.clear_edit(self.device)
        self.slide(self.letter("w"), 30, 30)
        self.shot("keyboard-after-new-slide.png")
        self.wait_text(NEW_SLIDE)

    def test_the_keyboard_lowered_by_the_editor_comes_back_typing(self):
        """The editor lowers the panel when its definition dialog closes; the keyboard
        shown again is drawn over the panel and types."""
        device = self.device
        device.run(SLIDES_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Slides")
        self.tap_control("Zendra Slides", SOUTH_EAST_BUTTON)
        device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Slides", LIST_DIRECTION,
                                             check=False)[0] == 0, what="the South east list")
        self.tap(centre(self.bar_button(1)))  # Add
        device.wait_for(lambda: device.probe("child", DIALOG, "-", DEF_TEXT, check=False)[0] == 0,
                        what="the definition dialog")
        self.tap(centre(self.bar_button(2)))  # Cancel: the panel goes down
        self.back_to_main_window()
        self.tap_control("Zendra Slides", DONE)
        self.wait_gone(DIALOG, "Zendra Slides")
        device.probe("sipshow", 1)
        device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown")
        kd.clear_edit(device)  # the text before may end in a blank, which the probe does not read
        try:
            self.tap(self.letter("a"))
            self.wait_text("a")
            self.shot("keyboard-after-the-editor.png")
        finally:
            self.reselect_keyboard()

    def test_a_keyboard_size_chosen_in_the_options_resizes_the_keyboard(self):
        device = self.device
        self.assertEqual(self.client_rect()[2] - self.client_rect()[0], 480)
        try:
            self.choose_medium_size_in_the_options()
        finally:  # the large keyboard again
            self.reg("add", OPTIONS_KEY, "/v", "Keyboard size", "/t", "REG_DWORD", "/d", "3", "/f")
            self.reselect_keyboard()

    def choose_medium_size_in_the_options(self):
        device = self.device
        device.run(OPTIONS_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Options")
        self.tap(centre(self.item(DIALOG, "Zendra Options", SHEET_TAB_ID, TCM_GETITEMRECT, VISUAL_PAGE)))
        device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Options", KEYBOARD_SIZE, check=False)[0] == 0,
                        what="the Visual page")
        self.choose("Zendra Options", KEYBOARD_SIZE, MEDIUM)
        self.wait_reg_value(OPTIONS_KEY, "Keyboard size", "0x2")
        self.shot("options-visual-480x640.png")
        # The keyboard takes the options when the sheet closes.
        self.assertEqual(self.client_rect()[2] - self.client_rect()[0], 480)
        self.tap_control("Zendra Options", DONE)
        self.wait_gone(DIALOG, "Zendra Options")
        device.wait_for(lambda: (self.client_rect()[2] - self.client_rect()[0],
                                 self.client_rect()[3] - self.client_rect()[1]) == (322, 112),
                        what="a medium keyboard")
        device.wait_for(lambda: self.client_rect() == tuple(
            int(v) for v in device.probe("sipinfo")[1].split()[5:9]), what="the panel sized")
        self.shot("keyboard-medium-from-options.png")

    def test_a_slides_font_chosen_reaches_the_choice_list(self):
        device = self.device
        height_before = self.send("ListBox", "-", 0, LB_GETITEMHEIGHT)
        device.run(FONT_EXE)
        device.wait_window(cls=DIALOG, title="Choose Font")
        # A face of the device's fonts, scrolled to the top of the open list.
        index = next(i for i in (self.send(DIALOG, "Choose Font", FACE, CB_FINDSTRINGEXACT, -1, "s:" + name)
                                 for name in SLIDE_FACES) if i >= 0)
        left, top, right, bottom = self.control("Choose Font", FACE)
        self.tap((right - 8, (top + bottom) // 2))
        device.wait_for(lambda: device.probe("find", "ComboLBox", "-", 0, check=False)[1].endswith(" 1"),
                        what="the face list")
        self.send("ComboLBox", "-", 0, LB_SETTOPINDEX, index)
        self.tap(centre(self.item("ComboLBox", "-", 0, LB_GETITEMRECT, index)))
        face = device.wait_for(lambda: self.reg_value(OPTIONS_KEY, "Slides font name") in SLIDE_FACES
                               and self.reg_value(OPTIONS_KEY, "Slides font name"), what="the face stored")
        self.assertIn(face, SLIDE_FACES)
        self.choose("Choose Font", POINTS, SIXTEEN_POINTS)
        self.wait_reg_value(OPTIONS_KEY, "Slides font size", "0x10")
        self.tap_control("Choose Font", ITALIC)
        self.wait_reg_value(OPTIONS_KEY, "Slides font italic", "0x1")
        self.shot("slides-font-480x640.png")
        # The keyboard learns of the font when the dialog closes.
        self.assertEqual(self.send("ListBox", "-", 0, LB_GETITEMHEIGHT), height_before)
        self.tap_control("Choose Font", DONE)
        self.wait_gone(DIALOG, "Choose Font")
        device.wait_for(lambda: self.send("ListBox", "-", 0, LB_GETITEMHEIGHT) > height_before,
                        what="the choice list in the larger font")
        # The list while the pen slides east from "t" ("the ") on the running keyboard.
        self.focus_edit()

        def list_shown():
            device.wait_for(lambda: device.probe("find", "ListBox", "-", 0)[1].endswith(" 1"), what="the choice list")
            self.shot("choice-list-new-font.png")

        self.slide(self.letter("t"), 45, 0, before_up=list_shown)


    def keyboard_picture(self, name):
        """The screen's pixels inside the keyboard, as PPM bytes."""
        left, top, right, bottom = self.client_rect()
        shot = self.device.screenshot(self.device.work / name)
        return subprocess.run(["convert", str(shot), "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                               "+repage", "ppm:-"], stdout=subprocess.PIPE, check=True).stdout

    def test_the_keyboards_space_answers_the_special_key_box_and_comes_back_released(self):
        """Space typed into the letter field of Define Letter brings up a box; the
        keyboard's Space presses its focused button, and the keyboard is drawn with
        Space released."""
        device = self.device
        device.run(SLIDES_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Slides")
        self.tap_control("Zendra Slides", DEFINE_LETTER)
        device.wait_for(lambda: device.probe("child", DIALOG, "-", LIST_LETTER, check=False)[0] == 0,
                        what="the list by letter")
        try:
            self.tap(centre(self.control("-", LIST_LETTER)))
            device.wait_for(lambda: device.probe("focus")[1].startswith("Edit "), what="the letter field's focus")
            released = self.keyboard_picture("keyboard-before-space.png")
            self.tap(self.letter(" "))
            device.wait_window(cls=DIALOG, title="Set Letter")
            self.shot("special-key-box.png")
            # The box lowered the panel; the panel button raises it again.
            device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 0, what="the keyboard lowered")
            self.tap(centre(device.wait_window(cls="InputPanelButton")[:4]))
            device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard raised")
            device.wait_for(lambda: self.keyboard_picture("keyboard-over-box.png") == released,
                            what="the keyboard drawn with Space released")
            self.tap(self.letter(" "))  # the box's OK has the focus
            self.wait_gone(DIALOG, "Set Letter")
            device.wait_for(lambda: self.keyboard_picture("keyboard-after-box.png") == released,
                            what="the keyboard drawn as before the box")
        finally:
            self.back_to_main_window()
            self.tap_control("Zendra Slides", DONE)
            self.wait_gone(DIALOG, "Zendra Slides")
            device.probe("sipshow", 1)
            device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown")


class DefaultInputMethodTest(KeyboardToolsDevice, unittest.TestCase):
    NAME = "kbdtoolsim"

    def test_the_default_input_method_is_current_after_a_device_start(self):
        device = self.device
        self.assertIsNone(self.reg_value(PRODUCT_KEY, "Startup Input Method"))
        device.run(OPTIONS_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Options")
        self.tap(centre(self.item(DIALOG, "Zendra Options", SHEET_TAB_ID, TCM_GETITEMRECT, OPERATIONS_PAGE)))
        device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Options", INPUT_METHOD, check=False)[0] == 0,
                        what="the Operations page")
        methods = [line.split(" ", 1)[1] for line in device.probe("enumim")[1].splitlines()]
        self.choose("Zendra Options", INPUT_METHOD, methods.index("Zendra"))
        self.wait_reg_value(PRODUCT_KEY, "Startup Input Method", ZENDRA_IM)
        self.shot("options-operations-480x640.png")
        self.tap_control("Zendra Options", DONE)
        self.wait_gone(DIALOG, "Zendra Options")

        # A new device that comes up with another input method; its start-up run
        # makes the stored one current.
        device.stop()
        self.reg("add", SIP_KEY, "/v", "DefaultIm", "/t", "REG_SZ", "/d", TEST_IM, "/f")
        self.reg("add", STARTUP_KEY, "/v", "ZendraStartup", "/t", "REG_SZ",
                 "/d", '"' + harness.windows_path(device.build / STARTUP_EXE) + '"', "/f")
        self.reg("add", OPTIONS_KEY, "/v", "Keyboard size", "/t", "REG_DWORD", "/d", "1", "/f")
        type(self).device = harness.Device("240x320", host=True, name=f"kbdtools2{os.getpid()}")
        self.device.start()
        self.device.wait_window(cls=CLIENT_CLASS)
        self.device.wait_for(lambda: self.reg_value(SIP_KEY, "DefaultIm") == ZENDRA_IM, what="Zendra current")
        self.device.wait_for(lambda: self.device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown")
        self.shot("startup-keyboard-240x320.png")


class SmallScreenEditorTest(KeyboardToolsDevice, unittest.TestCase):
    SCREEN = "240x320"
    NAME = "kbdtoolssmall"
    OPTIONS = dict(KeyboardToolsDevice.OPTIONS, **{"Keyboard size": 1})

    def test_every_editor_window_fits_a_small_screen(self):
        device = self.device
        self.assertEqual((device.width, device.height), (240, 320))
        device.run(SLIDES_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Slides")
        self.shot("slides-main-240x320.png")
        # Each window the tour opens, with the number of its menu bar's buttons and of the
        # editor's windows then open.
        for step, buttons, windows in (("direction", 6, 2), ("letter", 6, 2), ("special", 6, 2), ("box", 6, 3),
                                       ("define", 3, 3)):
            device.run(TOUR_EXE, step)
            device.wait_for(lambda: device.processes("slides_tour.exe") == 0 and self.dialogs() == windows,
                            what=f"the tour's {step} window")
            self.shot(f"slides-{step}-240x320.png")
            # Every command of the bar is on the screen and none covers another.
            count = self.send("ToolbarWindow32", "-", 0, TB_BUTTONCOUNT)
            rects = [self.bar_button(i) for i in range(count)]
            self.assertEqual(count, buttons)
            for before, after in zip(rects, rects[1:]):
                self.assertLessEqual(before[2], after[0])
            self.assertLessEqual(rects[-1][2], 240)
            if step == "define":
                self.tap(centre(rects[0]))  # Specials
                device.wait_window(cls="#32768")
                self.shot("slides-specials-menu-240x320.png")
                # An open menu takes the keys of the window that keeps the focus under it.
                device.key("Escape", focus=("ComboBox", DEF_DIRECTION))
                device.wait_for(lambda: device.probe("find", "#32768", "-", 0, check=False)[0] != 0,
                                what="the menu to close")
            self.back_to_main_window()
        device.run(TOUR_EXE, "pick")
        device.wait_window(cls=DIALOG, title="Pick Unicode")
        self.shot("slides-pick-unicode-240x320.png")
        device.probe("send", DIALOG, "Pick Unicode", 0, WM_COMMAND, IDCANCEL, 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
