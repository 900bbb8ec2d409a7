"""ZendraServer.dll in the input panel host, installed in a folder without the keyboard
client: made current, it puts its window in the panel and copes with the missing
client (the box, then an empty panel); a
size request sizes the panel, centred above the menu bar; commands type into the
focused program; switching away deselects it."""

import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
from keyboard_device import TEST_IM, ZENDRA_IM  # noqa: E402
REQUEST_EXE = "tests/e2e/ServerRequest.exe"
MISSING_CLIENT_BOX = ("#32770", "Zendra")
SMALL_MENU_BAR = 23


def sip_info(device):
    """(flags, visible desktop rectangle, panel rectangle) from SipGetInfo."""
    values = [int(v) for v in device.probe("sipinfo")[1].split()]
    return values[0], tuple(values[1:5]), tuple(values[5:9])


class ZendraServerTest(kd.KeyboardDeviceTest, unittest.TestCase):
    SCREEN = "240x320"
    NAME = "zendraserver"

    @classmethod
    def make_installation(cls):
        """An installation folder without ZendraClient.exe."""
        empty = cls.device.work / "install-without-client"
        shutil.rmtree(empty, ignore_errors=True)
        empty.mkdir(parents=True)
        return empty

    @classmethod
    def select_zendra(cls):
        """Makes the server current. Select starts ZendraClient.exe, which is not there:
        the host waits in the box that says so until it is closed."""
        device = cls.device
        device.probe("setim", ZENDRA_IM, check=False)  # answered only once the box is gone
        cls.box = device.wait_window(cls=MISSING_CLIENT_BOX[0], title=MISSING_CLIENT_BOX[1])
        device.probe("close", MISSING_CLIENT_BOX[0])
        device.wait_for(lambda: device.probe("find", MISSING_CLIENT_BOX[0], MISSING_CLIENT_BOX[1], 0,
                                             check=False)[0] != 0, what="the box to close")

    def request(self, *args, posted=True):
        """Runs ServerRequest in the device's prefix until it has posted its message (or,
        when not posted, found no server window to post it to)."""
        proc = subprocess.run(["wine", str(self.device.build / REQUEST_EXE)] + [str(a) for a in args],
                              env=self.device.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              stdin=subprocess.DEVNULL, timeout=harness.WAIT_TIMEOUT)
        self.assertEqual(proc.returncode, 0 if posted else 1, f"ServerRequest {args}")

    def test_missing_client_is_reported_and_the_panel_stays(self):
        self.assertEqual(self.box[4], 1)  # the box was shown
        self.assertEqual(self.device.probe("sipshow", 1)[1], "1")
        self.assertEqual(sip_info(self.device)[0] & 3, 3)

    def test_size_request_sizes_the_panel(self):
        for width, height in ((240, 81), (200, 100)):
            self.request("resize", width, height)
            left = (240 - width) // 2
            expected = (left, 320 - SMALL_MENU_BAR - height, 240 - left, 320 - SMALL_MENU_BAR)
            self.device.wait_for(lambda: sip_info(self.device)[2] == expected, what=f"the panel at {expected}")
            panel = self.device.wait_window(cls="InputPanel")
            self.assertEqual(panel[:4], expected)
            _, visible, _ = sip_info(self.device)
            self.assertEqual(visible, (0, 0, 240, expected[1]))

    def test_commands_type_into_the_focused_program(self):
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")
        before = self.device.window_text("E2eEditTarget", "Edit")
        # Each request is posted before the next starts, and the server takes them in order.
        for code, parameter in ((7, ord("h")), (7, ord("i")), (7, ord("x")), (4, 0), (44, 0), (7, ord("o"))):
            self.request("command", code, parameter)
        try:
            self.device.wait_for(lambda: self.device.window_text("E2eEditTarget", "Edit") == before + "hi o",
                                 what="the typed text")
        except harness.DeviceError:
            self.assertEqual(self.device.window_text("E2eEditTarget", "Edit"), before + "hi o")
        self.assertEqual(self.device.probe("focus")[1], "Edit E2eEditTarget")

    def test_switching_away_deselects_the_server(self):
        self.assertEqual(self.device.probe("setim", TEST_IM)[1], "1")
        # The server window is gone, and with it the block's word: nothing is posted.
        self.request("resize", 240, 81, posted=False)
        _, _, panel = sip_info(self.device)
        self.assertNotEqual(panel, (0, 216, 240, 297))
        self.select_zendra()  # a second Select works again
        self.request("resize", 240, 81)
        self.device.wait_for(lambda: sip_info(self.device)[2] == (0, 216, 240, 297), what="the panel sized again")


if __name__ == "__main__":
    unittest.main(verbosity=2)
