"""The keyboard on a PC screen: Wine without a virtual desktop on 1024x768, in a prefix where
only the setup program ran. The setup program installs the input panel host and the start-up
runner and puts a "Zendra keyboard" shortcut in the Start menu; started as the user starts
it, with Wine's notepad beside it, the panel docks at the bottom centre of the work area as
wide as the keyboard, above notepad, and taps on the keyboard type into notepad, which
keeps the focus. The host's icon in the display's notification area (an XEmbed tray) lowers
and raises the keyboard; its menu opens the options, the slides editor and the help, and
its Exit ends the host, the keyboard and the icon. The uninstaller removes the programs and
the shortcut. Installed with the keyboard starting with Windows, the session's start-up
programs start it; the uninstaller removes that entry."""

import re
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
WM_SYSCOMMAND, SC_MAXIMIZE, SC_RESTORE = 0x0112, 0xF030, 0xF120
NOTEPAD = "Notepad"
NOTEPAD_EDIT = ("Edit", 0)  # notepad's edit control (no id) holding the focus
HOST_FILES = ("InputPanelHost.exe", "DeviceStartup.exe")
SCREEN = "1024x768"
TRAY = "wmdocker"  # an XEmbed tray: the notification area of a desktop's panel
TRAY_TITLE = "^Docker$"
TRAY_SIDE = 26  # the tray's height with its border around 24-pixel icons
MENU_CLASS = "#32768"
DIALOG = "#32770"
# The icon's menu, top first: what each item opens (class, title), or None for Exit.
MENU_ITEMS = ((DIALOG, "Zendra Options"), (DIALOG, "Zendra Slides"), ("HelpViewer", None), None)
RUN_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Run"
RUN_VALUE = "Zendra keyboard"


def link_text(link):
    """The text of a shortcut file, lower case: its UTF-16 strings at either byte alignment."""
    data = link.read_bytes()
    return "".join(data[i:].decode("utf-16-le", errors="replace") for i in (0, 1)).lower()


def work_area(screen):
    """The work area of the screen: without a task bar, the whole screen."""
    return (0, 0) + harness.parse_size(SCREEN)


def colours(pixels):
    """The distinct colours among raw RGB bytes."""
    return {pixels[i:i + 3] for i in range(0, len(pixels), 3)}


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def uninstall(installation):
    subprocess.run(["wine", str(installation.installed / "Uninstall.exe"), "/S"], env=installation.env(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=240)
    # The uninstaller copies itself and runs the copy: wait for that session to end.
    subprocess.run(["wineserver", "-w"], env=installation.env(), check=False, timeout=240)


def run_entry(installation):
    """The keyboard's Run entry in the prefix, or None. (Its name has a blank: fields of
    reg's answer are apart by four.)"""
    out = subprocess.run(["wine", "reg", "query", RUN_KEY, "/v", RUN_VALUE], env=installation.env(),
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=240).stdout
    for line in out.decode(errors="replace").splitlines():
        fields = [f.strip() for f in line.strip().split("    ") if f.strip()]
        if len(fields) == 3 and fields[0] == RUN_VALUE and fields[1] == "REG_SZ":
            return fields[2]
    return None


class Tray:
    """The tray on the screen's display. Without a window manager to map its window the
    test maps it, as a desktop's panel shows its notification area."""

    def __init__(self, screen):
        self.screen = screen
        self.proc = screen._spawn([TRAY], "tray")
        self.window = screen.wait_for(lambda: screen._xdotool("search", "--name", TRAY_TITLE, check=False).split(),
                                      what="the tray's window")[0]
        screen._xdotool("windowmap", self.window)
        # In the bottom left corner, beside the docked keyboard, as a panel along the screen's foot.
        screen._xdotool("windowmove", self.window, 0, screen.height - TRAY_SIDE)

    def icons(self):
        """The screen rectangles of the icons docked in the tray."""
        env = dict(self.screen.env, DISPLAY=self.screen.display)
        tree = subprocess.run(["xwininfo", "-children", "-id", self.window], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, check=False, timeout=60).stdout.decode(errors="replace")
        found = []
        for match in re.finditer(r"(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)", tree):
            w, h, x, y = (int(v) for v in match.groups())
            found.append((x, y, x + w, y + h))
        return found

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=30)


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
            tray = Tray(self.screen)
            self.screen.start_file(SHORTCUT)
            self.screen.wait_for(lambda: self.shown(CLIENT_CLASS), what="the keyboard shown")

            width, height = KEYBOARD_SIZES[SMALL_KEYBOARD]
            left, top, right, bottom = work_area(self.screen)
            expected = ((left + right - width) // 2, bottom - height, (left + right - width) // 2 + width, bottom)
            self.screen.wait_for(lambda: self.screen.wait_window(cls=PANEL_CLASS)[:4] == expected,
                                 what=f"the panel docked at {expected}")
            self.screen.wait_for(lambda: self.screen.wait_window(cls=CLIENT_CLASS)[:4] == expected,
                                 what=f"the keyboard over the panel at {expected}")
            # The host's icon in the notification area, where the corner button was.
            icon = self.screen.wait_for(lambda: tray.icons(), what="the host's icon in the tray")[0]
            self.screen.wait_for(lambda: len(colours(self.screen.pixels(icon))) > 1, what="the icon drawn")
            self.assertEqual(self.screen.wait_window(cls=BUTTON_CLASS)[4], 0, "the icon replaces the corner button")

            # Notepad, started afterwards, has the focus; the keyboard never takes it.
            self.screen._spawn(["wine", "notepad"], "notepad")
            self.screen.wait_window(cls=NOTEPAD)
            self.screen.wait_focus(NOTEPAD_EDIT)
            self.type_letter("", "a")
            # Notepad over the whole screen: the keyboard stays above it.
            self.screen.probe("send", NOTEPAD, "-", 0, WM_SYSCOMMAND, SC_MAXIMIZE, 0)
            self.screen.wait_for(lambda: self.screen.wait_window(cls=NOTEPAD)[2:4] >= harness.parse_size(SCREEN),
                                 what="notepad maximised")
            self.type_letter("a", "o")
            self.type_letter("ao", "h")
            print(f"screenshot: {self.screen.screenshot(self.screen.work / 'keyboard-notepad.png')}", file=sys.stderr)
            # Back to its size, notepad leaves the tray's corner free.
            self.screen.probe("send", NOTEPAD, "-", 0, WM_SYSCOMMAND, SC_RESTORE, 0)
            self.screen.wait_for(lambda: self.screen.wait_window(cls=NOTEPAD)[3] <= icon[1], what="notepad restored")

            # The icon lowers and raises the keyboard, on the screen; notepad, which the
            # tray's window took the activation from, types on.
            panel = self.screen.wait_window(cls=PANEL_CLASS)[:4]
            raised = self.settled_pixels(panel)
            self.screen.tap(*centre(icon))
            self.screen.wait_for(lambda: not self.shown(PANEL_CLASS), what="the panel lowered")
            self.screen.wait_for(lambda: self.screen.pixels(panel) != raised, what="the keyboard gone from the screen")
            self.screen.tap(*centre(icon))
            self.screen.wait_for(lambda: self.screen.pixels(panel) == raised, what="the keyboard back on the screen")
            self.screen.wait_focus(NOTEPAD_EDIT)
            self.type_letter("aoh", "e")

            # Lowered, a second start of the shortcut raises it again in the one host.
            self.screen.tap(*centre(icon))
            self.screen.wait_for(lambda: not self.shown(PANEL_CLASS), what="the panel lowered")
            self.screen.wait_focus(NOTEPAD_EDIT)
            self.screen.start_file(SHORTCUT).wait(timeout=60)
            self.screen.wait_for(lambda: self.shown(PANEL_CLASS), what="the panel raised by the shortcut")
            self.assertEqual(self.screen.processes("InputPanelHost.exe"), 1)
            self.type_letter("aohe", "n")

            # The icon's menu opens the keyboard's programs; its Exit ends the host.
            for index, opens in enumerate(MENU_ITEMS):
                self.choose(icon, index)
                if opens:
                    cls, title = opens
                    self.screen.wait_window(cls=cls, title=title)
                    print(f"screenshot: {self.screen.screenshot(self.screen.work / f'menu-{index}.png')}",
                          file=sys.stderr)
                    self.screen.probe("close", cls)
                    self.screen.wait_gone(cls=cls, title=title)
            self.screen.wait_for(lambda: self.screen.processes("InputPanelHost.exe") == 0, what="the host ended")
            self.screen.wait_for(lambda: self.screen.probe("count", CLIENT_CLASS, check=False)[1].strip() == "0",
                                 what="the keyboard ended with its host")
            self.screen.wait_for(lambda: not tray.icons(), what="the icon out of the tray")
            tray.stop()

        uninstall(INSTALL)
        for name in HOST_FILES:
            self.assertFalse((INSTALL.installed / name).exists(), f"{name} removed")
        self.assertFalse(SHORTCUT.exists())

    def settled_pixels(self, rect):
        """The rectangle's pixels once two looks in a row agree."""
        last = [None]

        def same():
            now = self.screen.pixels(rect)
            done, last[0] = now == last[0], now
            return done

        self.screen.wait_for(same, what="the screen settled")
        return last[0]

    def choose(self, icon, index):
        """Opens the icon's menu with the right button and taps its item."""
        self.screen._xdotool("mousemove", *centre(icon), "click", 3)
        menu = self.screen.wait_for(lambda: self.menu(), what="the icon's menu")
        item_height = (menu[3] - menu[1]) / len(MENU_ITEMS)
        self.screen.tap((menu[0] + menu[2]) // 2, int(menu[1] + item_height * (index + 0.5)))
        self.screen.wait_for(lambda: not self.menu(), what="the menu closed")

    def menu(self):
        """The shown popup menu's rectangle, or None."""
        status, text = self.screen.probe("find", MENU_CLASS, "-", 0, check=False)
        fields = text.split()
        return tuple(int(v) for v in fields[1:5]) if status == 0 and fields[-1] == "1" else None


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class KeyboardStartupTest(unittest.TestCase):
    """Installed with the keyboard starting with Windows: the Run entry starts the host as
    the shortcut does when the next session runs its start-up programs."""

    INSTALL = calculator_install.Installation("keyboard-startup", "HandheldStart")

    @classmethod
    def setUpClass(cls):
        cls.INSTALL.install(startup=True)
        cls.INSTALL.end()

    @classmethod
    def tearDownClass(cls):
        cls.INSTALL.end()

    def test_the_next_session_starts_the_keyboard_until_uninstalled(self):
        entry = f'"C:\\{self.INSTALL.folder}\\InputPanelHost.exe" --show --startup'
        self.assertEqual(run_entry(self.INSTALL), entry)
        self.INSTALL.end()
        with PcScreen(SCREEN, name="kbdstart") as screen:
            # What a Windows logon does: Wine runs the Run entries when wineboot runs without --init.
            subprocess.run(["wine", "wineboot"], env=screen.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True, timeout=240)
            screen.wait_for(lambda: screen.probe("find", CLIENT_CLASS, "-", 0, check=False)[1].endswith(" 1"),
                            what="the keyboard shown")
            left, _, right, bottom = work_area(screen)
            client = screen.wait_window(cls=CLIENT_CLASS)
            self.assertEqual(client[3], bottom, "docked at the bottom of the work area")
            self.assertLessEqual(abs(client[0] + client[2] - left - right), 1, "in its centre")
            self.assertEqual(screen.processes("InputPanelHost.exe"), 1)
            print(f"screenshot: {screen.screenshot(screen.work / 'keyboard-startup.png')}", file=sys.stderr)
        uninstall(self.INSTALL)
        self.assertIsNone(run_entry(self.INSTALL))

if __name__ == "__main__":
    unittest.main(verbosity=2)
