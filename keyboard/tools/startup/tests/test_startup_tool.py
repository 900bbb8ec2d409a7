"""ZendraStartup in a device with the input panel host: a stored class identifier of an
installed input method becomes the current one; a stored text that is not a class
identifier, or no stored value, changes nothing."""

import os
import subprocess
import sys
import time
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("HH_SOURCE", Path(__file__).resolve().parents[4]))
sys.path.insert(0, str(SOURCE / "tests" / "e2e"))
import harness  # noqa: E402

TEST_IM = "{6D1E5A40-2C1B-4E8F-9A43-7B1C0E2F5A11}"
IM_DLL = "tests/e2e/TestInputMethod.dll"
STARTUP = "keyboard/tools/startup/ZendraStartup.exe"
PRODUCT_KEY = r"HKCU\Software\Durnwell Solutions\Zendra"
SIP_KEY = r"HKCU\ControlPanel\Sip"
SETTLE = 3  # seconds in which a refused or skipped request would have shown


class StartupToolTest(harness.DeviceTest, unittest.TestCase):
    @classmethod
    def set_up_device(cls):
        device = cls.device
        cls.reg("delete", SIP_KEY, "/v", "DefaultIm", "/f")
        cls.reg("delete", PRODUCT_KEY, "/f")
        device.run(harness.HOST_EXE, "--show")
        device.wait_window(cls="InputPanel")
        # Installed after the host has chosen its first input method, so that only a
        # request can make it current (and the host then remembers it).
        device.probe("register", TEST_IM, "Test Input Method", harness.windows_path(device.build / IM_DLL))

    @classmethod
    def tear_down_device(cls):
        cls.device.probe("unregister", TEST_IM, check=False)
        cls.reg("delete", PRODUCT_KEY, "/f")

    @classmethod
    def reg(cls, *args):
        return subprocess.run(["wine", "reg", *args], env=cls.device.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=60)

    def current_im(self):
        out = self.reg("query", SIP_KEY, "/v", "DefaultIm").stdout.decode(errors="replace")
        for line in out.splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[0] == "DefaultIm":
                return parts[2].upper()
        return None

    def store(self, text):
        self.reg("add", PRODUCT_KEY, "/v", "Startup Input Method", "/t", "REG_SZ", "/d", text, "/f")

    def run_tool(self):
        self.device.run(STARTUP)

    def test_no_value_or_not_a_class_identifier_changes_nothing(self):
        self.run_tool()
        self.store("Test Input Method")
        self.run_tool()
        time.sleep(SETTLE)
        self.assertIsNone(self.current_im())

    def test_the_stored_input_method_becomes_current(self):
        self.store(TEST_IM.lower())
        self.run_tool()
        self.device.wait_for(lambda: self.current_im() == TEST_IM, timeout=30, what="the stored input method")


if __name__ == "__main__":
    unittest.main(verbosity=2)
