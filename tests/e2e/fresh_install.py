"""A Wine prefix of a test's own into which only the setup program installed (silently,
without the keyboard at logon), as a new user has it; the devices a test starts use it."""

import os
import shutil
import subprocess
import unittest

import harness

BUILD = harness.win_build()
SETUP = BUILD / "resources" / "setup" / "HandheldSetup.exe"
FOLDER = r"C:\Program Files\Handheld"
SETUP_TIMEOUT_S = 240

needs_keyboard_setup = unittest.skipUnless(
    SETUP.exists() and (BUILD / "keyboard/client/ZendraClient.exe").exists(),
    f"no setup program {SETUP} with the keyboard")


class FreshPrefix:
    """build/e2e-wine/<name>, made anew by install()."""

    def __init__(self, name):
        self.prefix = BUILD.parent / "e2e-wine" / name

    def env(self):
        return dict(os.environ, WINEPREFIX=str(self.prefix), WINEARCH="win64", WINEDEBUG="-all", DISPLAY="",
                    WINEDLLOVERRIDES="mscoree,mshtml=")

    def installed(self, name):
        """A file of the installation folder."""
        return self.prefix / "drive_c" / FOLDER[3:].replace("\\", "/") / name

    def install(self):
        shutil.rmtree(self.prefix, ignore_errors=True)
        self.prefix.mkdir(parents=True)
        subprocess.run(["wine", SETUP, "/S", "/NOSTARTUP"], env=self.env(), check=True, timeout=SETUP_TIMEOUT_S,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)

    def end(self):
        subprocess.run(["wineserver", "-k"], env=self.env(), stderr=subprocess.DEVNULL, check=False)


class FreshInstallTestCase(unittest.TestCase):
    """Installs into FRESH before the class's tests, which run their devices in it."""

    FRESH = None  # a FreshPrefix

    @classmethod
    def setUpClass(cls):
        cls.FRESH.install()
        cls.saved_prefix = os.environ.get("WINEPREFIX")
        os.environ["WINEPREFIX"] = str(cls.FRESH.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.FRESH.end()
        if cls.saved_prefix is None:
            os.environ.pop("WINEPREFIX", None)
        else:
            os.environ["WINEPREFIX"] = cls.saved_prefix
