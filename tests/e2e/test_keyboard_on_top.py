"""The keyboard stays above every program as the screen shows it, on every screen class:
a program that covers the whole screen, started after the keyboard, leaves the keyboard
drawn as before and a tap on its top row types into the program; so do the keyboard's
tools and the help viewer once they close, and the panel button stays drawn."""

import shutil
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
from keyboard_device import CLIENT_CLASS, CLIENT_EXE, EDIT_CLASS  # noqa: E402

HELP_EXE = "platform/help/peghelp.exe"
SLIDES_EXE = "keyboard/slides/ZendraSlides.exe"
OPTIONS_EXE = "keyboard/tools/options/ZendraOptions.exe"
FONT_EXE = "keyboard/tools/slidesfont/ZendraSlidesFont.exe"
DIALOG = "#32770"
# Each tool: its program, the class and title of its window.
TOOLS = [(SLIDES_EXE, DIALOG, "Zendra Slides"), (OPTIONS_EXE, DIALOG, "Zendra Options"),
         (FONT_EXE, DIALOG, "-"), (HELP_EXE, "HelpViewer", "-")]
# The small keyboard with the side bar at the right: the top row's first letter,
# "j", lies right of the mode keys (31 wide), its row 16 high, its column 20 wide.
J_POINT = (31 + 10, 8)


class OnTopTests(kd.KeyboardDeviceTest):
    """The cases, run on each screen class of the subclasses below."""

    SCREEN = None
    NAME = "kbdtop"
    OPTIONS = {"Keyboard size": 1, "Side bar position": 2, "Produce key at down or up": 1, "Use slides for": 0}
    PROGRAMS = (CLIENT_EXE, HELP_EXE, SLIDES_EXE, OPTIONS_EXE, FONT_EXE)

    @classmethod
    def make_installation(cls):
        install = super().make_installation()
        shutil.copy(cls.device.build / "resources/zendra-help/ZendraHelpContents.htm", install)
        return install

    @classmethod
    def set_up_device(cls):
        cls.install = cls.make_installation()
        cls.prepare_registry()
        kd.store_settings(cls.device, cls.install, cls.OPTIONS)
        kd.start_panel(cls.device, edit_target=False)
        cls.select_zendra()

    def keyboard_rect(self):
        return self.device.wait_window(cls=CLIENT_CLASS)[:4]

    def button_rect(self):
        return self.device.wait_window(cls="InputPanelButton")[:4]

    def wait_drawn_as(self, rect, picture, what):
        """Waits until the screen inside rect shows the picture again."""
        self.device.wait_for(lambda: self.device.pixels(rect) == picture, what=what)

    def check_typing(self, expected):
        left, top, _, _ = self.keyboard_rect()
        self.device.tap(left + J_POINT[0], top + J_POINT[1])
        self.device.wait_for(lambda: self.device.window_text(EDIT_CLASS, "Edit") == expected,
                             what=f"edit text {expected!r}")

    def test_keyboard_stays_above_programs_and_closed_tools(self):
        device = self.device
        keyboard, button = self.keyboard_rect(), self.button_rect()
        device.wait_for(lambda: device.probe("at", keyboard[0] + 2, keyboard[1] + 2)[1].endswith(CLIENT_CLASS),
                        what="the keyboard under the pen")
        keyboard_picture = device.pixels(keyboard)
        button_picture = device.pixels(button)
        device.run("tests/e2e/EditTarget.exe", "full")
        device.wait_for(lambda: device.probe("focus")[1] == f"Edit {EDIT_CLASS}", what="the program's edit")
        self.wait_drawn_as(keyboard, keyboard_picture, "the keyboard drawn above the program")
        self.wait_drawn_as(button, button_picture, "the panel button drawn above the program")
        typed = "j"
        self.check_typing(typed)
        for program, cls, title in TOOLS:
            with self.subTest(tool=program):
                args = [harness.windows_path(self.install / "ZendraHelpContents.htm")] if program == HELP_EXE else []
                device.run(program, *args)
                device.wait_window(cls=cls, title=None if title == "-" else title)
                device.wait_for(lambda: device.probe("focus")[1].split()[-1] == cls, what=f"{program} active")
                device.probe("close", cls)
                device.wait_for(lambda: device.probe("find", cls, "-", 0, check=False)[0] != 0,
                                what=f"{program} closed")
                device.wait_for(lambda: device.probe("focus")[1].split()[-1] == EDIT_CLASS,
                                what="the program active again")
                self.wait_drawn_as(self.keyboard_rect(), keyboard_picture, f"the keyboard drawn after {program}")
                self.wait_drawn_as(button, button_picture, f"the panel button drawn after {program}")
                typed += "j"
                self.check_typing(typed)


class OnTop240x320(OnTopTests, unittest.TestCase):
    SCREEN = "240x320"


class OnTop320x240(OnTopTests, unittest.TestCase):
    SCREEN = "320x240"


class OnTop240x240(OnTopTests, unittest.TestCase):
    SCREEN = "240x240"


class OnTop480x640(OnTopTests, unittest.TestCase):
    SCREEN = "480x640"


class OnTop640x480(OnTopTests, unittest.TestCase):
    SCREEN = "640x480"


if __name__ == "__main__":
    unittest.main(verbosity=2)
