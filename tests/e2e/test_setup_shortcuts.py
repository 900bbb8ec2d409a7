"""The setup program's Start-menu shortcuts, in a Wine prefix of its own: a silent install
puts Abacine, the slides editor, the options and the uninstaller in the "Abacine and
Zendra" folder of every user's Start menu; the Abacine shortcut, started as a user starts
it, opens the calculator's window on a PC screen; the uninstaller removes the shortcuts
and the folder."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calculator_install  # noqa: E402
from pc_screen import PcScreen  # noqa: E402

INSTALL = calculator_install.Installation("setup-shortcuts", "HandheldMenu")
SETUP, CLASS = calculator_install.SETUP, calculator_install.CLASS
MENU = INSTALL.prefix / "drive_c" / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / \
    "Abacine and Zendra"
# Shortcut file, the program it starts.
SHORTCUTS = [
    ("Abacine.lnk", "Abacine.exe"),
    ("Zendra slides editor.lnk", "ZendraSlides.exe"),
    ("Zendra options.lnk", "ZendraOptions.exe"),
    ("Uninstall Abacine and Zendra.lnk", "Uninstall.exe"),
]


def names_in(link):
    """The text of a shortcut file, read as UTF-16 and as bytes, lower case."""
    data = link.read_bytes()
    return (data.decode("utf-16-le", errors="replace") + data.decode("latin-1")).lower()


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class SetupShortcutsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        INSTALL.install()
        INSTALL.end()

    @classmethod
    def tearDownClass(cls):
        INSTALL.end()

    def test_shortcuts_start_the_programs_and_go_with_the_uninstaller(self):
        for link, program in SHORTCUTS:
            with self.subTest(link=link):
                path = MENU / link
                self.assertTrue(path.is_file(), f"{path} missing")
                self.assertIn(program.lower(), names_in(path))

        with PcScreen("1024x768", name="shortcuts") as screen:
            screen.start_file(MENU / "Abacine.lnk")
            found = screen.wait_window(cls=CLASS, title="Abacine", timeout=60)
            self.assertGreater(found[2] - found[0], 480, f"the window {found} holds a 480 x 640 device area")
            screen.probe("close", CLASS)
            screen.wait_for(lambda: screen.probe("count", CLASS, check=False)[1].strip() == "0", timeout=30,
                            what="Abacine to close")

        uninstaller = INSTALL.installed / "Uninstall.exe"
        subprocess.run(["wine", str(uninstaller), "/S"], env=INSTALL.env(), check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=240)
        # The uninstaller copies itself and runs the copy: wait for that session to end.
        subprocess.run(["wineserver", "-w"], env=INSTALL.env(), check=False, timeout=240)
        self.assertFalse(MENU.exists(), sorted(os.listdir(MENU)) if MENU.exists() else None)


if __name__ == "__main__":
    unittest.main(verbosity=2)
