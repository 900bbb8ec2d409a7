"""The keyboard on a fresh install: a Wine prefix into which only the setup program
installed, nothing stored by hand. On each screen class the keyboard fits the screen
(a size the screen cannot hold shows as the largest that fits); on 240 x 320 the pen
types with it, the keyboard comes back and types after the options and after the
slides editor, and the input panel button lowers and raises it."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import fresh_install  # noqa: E402
import harness  # noqa: E402
from test_keyboard_typing import KEYBOARD_SIZES, Keyboard  # noqa: E402

FRESH = fresh_install.FreshPrefix("keyboard-fresh")
PREFIX = FRESH.prefix
CLIENT_CLASS = "ZendraClientMainWindow"
EDIT_CLASS = "E2eEditTarget"
DIALOG = "#32770"
PANEL_CLASS = "InputPanel"
BUTTON_CLASS = "InputPanelButton"
DONE = 1  # the shell's OK button in a dialog's title row
DEFINE_LETTER = 215  # a control of the slides editor's main window
SOUTH_EAST_BUTTON = 203
LIST_DIRECTION = 301
# Sizes of the large keyboard beside those of the small and medium ones.
WIDTHS = {**KEYBOARD_SIZES, 3: (480, 160)}
SIDE_BAR_RIGHT = 2  # the default "Side bar position"
installed = FRESH.installed


@fresh_install.needs_keyboard_setup
class FreshInstallTest(fresh_install.FreshInstallTestCase):
    FRESH = FRESH

    def start(self, device):
        """The host with its panel raised, the program to type into and the device's
        start-up run; Zendra, the only input method installed, is current."""
        device.run(harness.HOST_EXE, "--show")
        device.wait_window(cls=PANEL_CLASS)
        device.run("tests/e2e/EditTarget.exe")
        device.wait_window(cls=EDIT_CLASS)
        device.run_startup_entries()
        device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard shown")

    def shown(self, device, cls):
        return device.probe("find", cls, "-", 0, check=False)[1].endswith(" 1")

    def wait_panel(self, device, up):
        device.wait_for(lambda: self.shown(device, PANEL_CLASS) == up, what="the panel " + ("raised" if up else "lowered"))

    def shot(self, device, name):
        print(f"screenshot: {device.screenshot(device.work / name)}", file=sys.stderr)

    def test_the_setup_program_installs_the_fonts_the_programs_draw_with(self):
        fonts = PREFIX / "drive_c" / "windows" / "Fonts"
        for name in ("tahoma.ttf", "tahomabd.ttf", "marlett.ttf"):
            self.assertTrue((fonts / name).is_file(), f"{name} in {fonts}")

    def test_the_keyboard_fits_every_screen(self):
        for size, keyboard_size in (("240x320", 1), ("240x240", 1), ("320x240", 2), ("480x640", 3)):
            with self.subTest(size=size), harness.Device(size, host=True, name="kbdfresh") as device:
                self.start(device)
                left, top, right, bottom, _ = device.wait_window(cls=PANEL_CLASS)
                width, height = WIDTHS[keyboard_size]
                self.assertEqual((right - left, bottom - top), (width, height))
                # The medium keyboard is 322 pixels wide: a pixel over each side of a 320 screen.
                self.assertGreaterEqual(left, -1)
                self.assertLessEqual(right, device.width + 1)
                self.assertGreaterEqual(top, 0)
                self.shot(device, f"fresh-keyboard-{size}.png")

    def test_the_keyboard_comes_back_after_the_tools_and_the_panel_button(self):
        with harness.Device("240x320", host=True, name="kbdfresh") as device:
            self.start(device)
            self.typing_after(device, "", "a")

            device.run(installed("ZendraOptions.exe"))
            device.wait_window(cls=DIALOG, title="Zendra Options")
            self.wait_panel(device, False)
            self.shot(device, "fresh-options-240x320.png")
            device.tap(*self.centre(device.probe("child", DIALOG, "Zendra Options", DONE)[1]))
            self.wait_panel(device, True)
            self.typing_after(device, "a", "o")

            device.run(installed("ZendraSlides.exe"))
            device.wait_window(cls=DIALOG, title="Zendra Slides")
            device.tap(*self.centre(device.probe("child", DIALOG, "Zendra Slides", SOUTH_EAST_BUTTON)[1]))
            device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Slides", LIST_DIRECTION,
                                                 check=False)[0] == 0, what="the South east list")
            device.tap(*self.centre(device.probe("child", DIALOG, "Zendra Slides", DONE)[1]))
            device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Slides", DEFINE_LETTER,
                                                 check=False)[0] == 0, what="the main window")
            self.wait_panel(device, True)  # raised again for the window that shows again
            self.shot(device, "fresh-slides-240x320.png")
            device.tap(*self.centre(device.probe("child", DIALOG, "Zendra Slides", DONE)[1]))
            device.wait_gone(DIALOG, "Zendra Slides")
            self.wait_panel(device, True)
            self.typing_after(device, "ao", "h")

            # The panel button on the menu bar strip lowers and raises the panel.
            button = device.wait_window(cls=BUTTON_CLASS)
            self.assertEqual(button[2:4], (device.width, device.height))
            device.tap(*self.centre(" ".join(map(str, (0,) + button[:4]))))
            self.wait_panel(device, False)
            self.shot(device, "fresh-panel-lowered-240x320.png")
            device.tap(*self.centre(" ".join(map(str, (0,) + button[:4]))))
            self.wait_panel(device, True)
            self.typing_after(device, "aoh", "e")

    @staticmethod
    def centre(probe_line):
        """The middle of a rectangle the probe printed after its status."""
        left, top, right, bottom = (int(v) for v in probe_line.split()[1:5])
        return (left + right) // 2, (top + bottom) // 2

    def typing_after(self, device, before, letter):
        """A tap on a letter of the small keyboard types it after the text before."""
        left, top = device.wait_window(cls=CLIENT_CLASS)[:2]
        key = Keyboard((left, top), 1, SIDE_BAR_RIGHT).letter(letter)
        # What the pen meets there is the keyboard, not the panel behind it.
        device.wait_for(lambda: device.probe("at", *key, check=False)[1].startswith("ZendraSensorWindow"),
                        what="the keyboard on top")
        device.tap(*key)
        device.wait_for(lambda: device.window_text(EDIT_CLASS, "Edit") == before + letter,
                        what=f"the edit text {before + letter!r}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
