"""The keyboard on a PC screen: Wine without a virtual desktop on 1024x768, in a prefix where
only the setup program ran. The setup program installs the input panel host and the start-up
runner and puts a "Zendra keyboard" shortcut in the Start menu; started as the user starts
it, with Wine's notepad beside it, the panel docks at the bottom centre of the work area as
wide as the keyboard, above notepad, and taps on the keyboard type into notepad, which
keeps the focus. The uninstaller removes the programs and the shortcut."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
import harness  # noqa: E402
from pc_screen import PcScreen  # noqa: E402
from test_keyboard_typing import KEYBOARD_SIZES, Keyboard  # noqa: E402

INSTALL = calculator_install.Installation("keyboard-pc", "HandheldKbd")
SETUP = calculator_install.SETUP
MENU = INSTALL.prefix / "drive_c" / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / \
    "Abacine and Zendra"
SHORTCUT = MENU / "Zendra keyboard.lnk"
OPTIONS_KEY = r"HKCU\Software\Durnwell Solutions\Zendra\Options"
SMALL_KEYBOARD = 1  # its letters' places are known; the user picks it in the options
SIDE_BAR_RIGHT = 2  # the default "Side bar position"
CLIENT_CLASS = "ZendraClientMainWindow"
PANEL_CLASS = "InputPanel"
BUTTON_CLASS = "InputPanelButton"
WM_SYSCOMMAND, SC_MAXIMIZE = 0x0112, 0xF030
NOTEPAD = "Notepad"
NOTEPAD_EDIT = ("Edit", 0)  # notepad's edit control (no id) holding the focus
HOST_FILES = ("InputPanelHost.exe", "DeviceStartup.exe")
SCREEN = "1024x768"


def link_text(link):
    """The text of a shortcut file, lower case: its UTF-16 strings at either byte alignment."""
    data = link.read_bytes()
    return "".join(data[i:].decode("utf-16-le", errors="replace") for i in (0, 1)).lower()


def work_area(screen):
    """The work area of the screen: without a task bar, the whole screen."""
    return (0, 0) + harness.parse_size(SCREEN)


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class KeyboardPcTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        INSTALL.install()
        subprocess.run(["wine", "reg", "add", OPTIONS_KEY, "/v", "Keyboard size", "/t", "REG_DWORD", "/d",
                        str(SMALL_KEYBOARD), "/f"], env=INSTALL.env(), check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=240)
        INSTALL.end()

    @classmethod
    def tearDownClass(cls):
        INSTALL.end()

    def shown(self, cls):
        return self.screen.probe("find", cls, "-", 0, check=False)[1].endswith(" 1")

    def type_letter(self, before, letter):
        """A tap on a letter types it into notepad after the text before; notepad keeps the focus."""
        left, top = self.screen.wait_window(cls=CLIENT_CLASS)[:2]
        key = Keyboard((left, top), SMALL_KEYBOARD, SIDE_BAR_RIGHT).letter(letter)
        self.screen.wait_for(lambda: self.screen.probe("at", *key, check=False)[1].startswith("ZendraSensorWindow"),
                             what="the keyboard on top")
        self.screen.tap(*key)
        self.screen.wait_for(lambda: self.screen.window_text(NOTEPAD, "Edit") == before + letter,
                             what=f"notepad's text {before + letter!r}")
        self.assertEqual(self.screen.focus(), NOTEPAD_EDIT)

    def test_the_shortcut_docks_the_keyboard_that_types_into_notepad(self):
        for name in HOST_FILES:
            self.assertTrue((INSTALL.installed / name).is_file(), f"{name} installed")
        self.assertTrue(SHORTCUT.is_file(), f"{SHORTCUT} missing")
        self.assertIn("inputpanelhost.exe", link_text(SHORTCUT))
        self.assertIn("--show --startup", link_text(SHORTCUT))

        with PcScreen(SCREEN, name="kbdpc") as self.screen:
            self.screen._spawn(["wine", "notepad"], "notepad")
            self.screen.wait_window(cls=NOTEPAD)
            self.screen.wait_focus(NOTEPAD_EDIT)
            self.screen.start_file(SHORTCUT)
            self.screen.wait_for(lambda: self.shown(CLIENT_CLASS), what="the keyboard shown")

            width, height = KEYBOARD_SIZES[SMALL_KEYBOARD]
            left, top, right, bottom = work_area(self.screen)
            expected = ((left + right - width) // 2, bottom - height, (left + right - width) // 2 + width, bottom)
            self.screen.wait_for(lambda: self.screen.wait_window(cls=PANEL_CLASS)[:4] == expected,
                                 what=f"the panel docked at {expected}")
            self.screen.wait_for(lambda: self.screen.wait_window(cls=CLIENT_CLASS)[:4] == expected,
                                 what=f"the keyboard over the panel at {expected}")
            self.assertEqual(self.screen.focus(), NOTEPAD_EDIT, "the keyboard never takes the focus")

            self.type_letter("", "a")
            # Notepad over the whole screen: the keyboard stays above it.
            self.screen.probe("send", NOTEPAD, "-", 0, WM_SYSCOMMAND, SC_MAXIMIZE, 0)
            self.screen.wait_for(lambda: self.screen.wait_window(cls=NOTEPAD)[2:4] >= harness.parse_size(SCREEN),
                                 what="notepad maximised")
            self.type_letter("a", "o")
            self.type_letter("ao", "h")
            print(f"screenshot: {self.screen.screenshot(self.screen.work / 'keyboard-notepad.png')}", file=sys.stderr)

            # The panel button in the work area's corner lowers the keyboard; a second start
            # of the shortcut raises it again in the one host.
            button = self.screen.wait_window(cls=BUTTON_CLASS)
            self.assertEqual(button[2:4], (right, bottom))
            self.screen.tap((button[0] + button[2]) // 2, (button[1] + button[3]) // 2)
            self.screen.wait_for(lambda: not self.shown(PANEL_CLASS), what="the panel lowered")
            self.screen.start_file(SHORTCUT).wait(timeout=60)
            self.screen.wait_for(lambda: self.shown(PANEL_CLASS), what="the panel raised by the shortcut")
            self.assertEqual(self.screen.processes("InputPanelHost.exe"), 1)
            self.type_letter("aoh", "e")

        uninstaller = INSTALL.installed / "Uninstall.exe"
        subprocess.run(["wine", str(uninstaller), "/S"], env=INSTALL.env(), check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=240)
        subprocess.run(["wineserver", "-w"], env=INSTALL.env(), check=False, timeout=240)
        for name in HOST_FILES:
            self.assertFalse((INSTALL.installed / name).exists(), f"{name} removed")
        self.assertFalse(SHORTCUT.exists())


if __name__ == "__main__":
    unittest.main(verbosity=2)
