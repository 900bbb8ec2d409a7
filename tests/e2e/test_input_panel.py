"""The input panel host with a test input method: a pen tap on a key types into
another program's edit control, which keeps the focus; the panel hides and shows
on request, and SipGetInfo reports a visible desktop that ends above it."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402

TEST_IM = "{6D1E5A40-2C1B-4E8F-9A43-7B1C0E2F5A11}"
IM_DLL = "tests/e2e/TestInputMethod.dll"
KEY_COLOUR = (0x40, 0x80, 0xC0)
KEYS = ["a", "b", "c", "é", "BS", "<", "Hide"]  # left to right across the panel
SMALL_MENU_BAR = 23


def sip_info(device):
    """(flags, visible desktop rectangle, panel rectangle) from SipGetInfo."""
    values = [int(v) for v in device.probe("sipinfo")[1].split()]
    return values[0], tuple(values[1:5]), tuple(values[5:9])


def settings_changes(device):
    """How many input panel setting changes the edit program has been told about."""
    return int(device.window_text("E2eEditTarget").rsplit(" ", 1)[1])


class InputPanelTest(harness.DeviceTest, unittest.TestCase):
    @classmethod
    def set_up_device(cls):
        device = cls.device
        device.probe("register", TEST_IM, "Test Input Method", harness.windows_path(device.build / IM_DLL))
        device.run(harness.HOST_EXE, "--show")
        device.wait_window(cls="InputPanel")
        device.run("tests/e2e/EditTarget.exe")
        device.wait_window(cls="E2eEditTarget")
        # Whatever input method was current, the test one is made current.
        if device.probe("setim", TEST_IM)[1] != "1":
            raise AssertionError("the host did not make the test input method current")

    @classmethod
    def tear_down_device(cls):
        cls.device.probe("unregister", TEST_IM, check=False)

    def key_cell(self, label):
        """The key's rectangle on the screen."""
        left, top, right, bottom = sip_info(self.device)[2]
        width = (right - left) // len(KEYS)
        x = left + width * KEYS.index(label)
        return x, top, x + width, bottom

    def key_point(self, label):
        left, top, right, bottom = self.key_cell(label)
        return (left + right) // 2, (top + bottom) // 2

    def key_colour(self, label):
        """A pixel of the key's face away from its label."""
        left, top, _, _ = self.key_cell(label)
        return self.device.pixel(left + 6, top + 6)

    def tap_key(self, label):
        self.device.tap(*self.key_point(label))

    def edit_text(self):
        return self.device.window_text("E2eEditTarget", "Edit")

    def wait_text(self, expected):
        self.device.wait_for(lambda: self.edit_text() == expected, what=f"edit text {expected!r}")

    def show(self, on):
        self.assertEqual(self.device.probe("sipshow", 1 if on else 0)[1], "1")

    def test_panel_is_docked_above_the_menu_bar(self):
        self.show(True)
        flags, visible, panel = sip_info(self.device)
        self.assertEqual(flags & 3, 3)  # on and docked
        self.assertEqual(panel[3], 320 - SMALL_MENU_BAR)
        self.assertEqual((panel[0], panel[2]), (0, 240))
        self.assertEqual(visible, (0, 0, 240, panel[1]))  # ends where the panel begins
        self.assertEqual(self.key_colour("a"), KEY_COLOUR)
        shot = self.device.screenshot(self.device.work / "panel.png")
        print(f"screenshot of the panel: {shot}")

    def test_pen_taps_type_into_the_focused_program(self):
        self.show(True)
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")
        before = self.edit_text()
        # The input method takes the taps in order: only what they typed is waited for.
        for label in ("a", "é", "b", "BS", "c", "<", "b"):
            self.tap_key(label)
        self.wait_text(before + "aébc")
        # The panel never took the focus.
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")

    def test_device_keyboard_types_into_the_same_control(self):
        before = self.edit_text()
        left, top, _, _, _ = self.device.wait_window(cls="E2eEditTarget")
        self.device.type_text("xy", focus=kd.EDIT_FOCUS, at=(left + 150, top + 40))  # a tap on the edit control first
        self.device.key("BackSpace", focus=kd.EDIT_FOCUS)
        self.wait_text(before + "x")  # typed where the tap put the caret: at the end
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")

    def test_hide_and_show(self):
        self.show(True)
        before = settings_changes(self.device)
        self.show(False)
        flags, visible, _ = sip_info(self.device)
        self.assertEqual(flags & 1, 0)
        self.assertEqual(visible, (0, 0, 240, 320))
        self.assertEqual(self.device.wait_window(cls="InputPanel")[4], 0)
        self.assertNotEqual(self.key_colour("a"), KEY_COLOUR)
        self.device.wait_for(lambda: settings_changes(self.device) > before, what="a setting change")

        self.show(True)
        flags, visible, panel = sip_info(self.device)
        self.assertEqual(flags & 1, 1)
        self.assertEqual(visible[3], panel[1])
        self.assertEqual(self.device.wait_window(cls="InputPanel")[4], 1)
        self.device.wait_for(lambda: self.key_colour("a") == KEY_COLOUR, what="the keys")
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")

    def test_input_method_hides_the_panel_itself(self):
        self.show(True)
        self.tap_key("Hide")
        self.device.wait_for(lambda: sip_info(self.device)[0] & 1 == 0, what="the panel to hide")

    def test_second_host_does_nothing(self):
        launcher = self.device.run(harness.HOST_EXE, "--show")
        launcher.wait(timeout=harness.WAIT_TIMEOUT)  # returns once the second host is created
        self.device.wait_for(lambda: self.device.processes("InputPanelHost.exe") == 1, what="the second host to end")
        self.assertEqual(self.device.probe("count", "InputPanelHost")[1], "1")
        self.assertEqual(self.device.probe("count", "InputPanel")[1], "1")

    def test_unknown_input_method_is_refused(self):
        self.assertEqual(self.device.probe("setim", "{00000000-0000-0000-0000-0000000000AB}")[1], "0")
        listed = self.device.probe("enumim")[1]
        self.assertIn(f"{TEST_IM} Test Input Method", listed)


if __name__ == "__main__":
    unittest.main(verbosity=2)
