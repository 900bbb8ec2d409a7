"""What the calculator's device tests share: the calculator installed in a Wine prefix of
the test's own, and waiting until a screenshot shows what a test expects."""

import os
import shutil
import subprocess
import time

import harness
from calculator_face import read_screenshot

BUILD = harness.win_build()
SETUP = BUILD / "resources" / "setup" / "HandheldSetup.exe"
CLASS = "AbacineMain"


class Installation:
    """C:\\<folder> in the prefix build/e2e-wine/<name>, with the data folder in it."""

    def __init__(self, name, folder):
        self.prefix = BUILD.parent / "e2e-wine" / name
        self.folder = folder
        self.installed = self.prefix / "drive_c" / folder
        self.data = self.installed / "AbacineData"

    def env(self):
        return dict(os.environ, WINEPREFIX=str(self.prefix), WINEARCH="win64", WINEDEBUG="-all", DISPLAY="",
                    WINEDLLOVERRIDES="mscoree,mshtml=")

    def prepare(self):
        """An empty installation folder; the devices started afterwards use the prefix."""
        self.prefix.mkdir(parents=True, exist_ok=True)
        shutil.rmtree(self.installed, ignore_errors=True)
        os.environ["WINEPREFIX"] = str(self.prefix)

    def install(self):
        """Runs the setup program silently into the folder."""
        self.prepare()
        subprocess.run(["wine", str(SETUP), "/S", "/D=C:\\" + self.folder], env=self.env(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=240)

    def end(self):
        subprocess.run(["wineserver", "-k"], env=self.env(), stderr=subprocess.DEVNULL, check=False, timeout=60)


def shot(device, name):
    return read_screenshot(device.screenshot(device.work / f"{name}.png"))


def wait_for_shot(test, device, what, condition, timeout=20):
    """Screenshots until condition(shot) holds and returns that shot; else the test fails
    with the last screenshot saved as failed.png."""
    deadline = time.time() + timeout
    while True:
        current = shot(device, "wait")
        if condition(current):
            return current
        if time.time() > deadline:
            device.screenshot(device.work / "failed.png")
            test.fail(f"timed out waiting for {what} (see {device.work / 'failed.png'})")
        time.sleep(0.3)
