"""The setup program's keyboard, installed silently into a folder with a blank in a Wine
prefix of its own: the programs, slide files, pictures and help land in the folder;
the product key, the input method's class registration and the start-up entry are
written; a device's start-up run makes the stored input method current and the input
panel host loads ZendraServer.dll from the installed folder; the uninstaller removes
all of it but the user's slides and options, which go only when asked for."""

import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402

BUILD = harness.win_build()
SETUP = BUILD / "resources" / "setup" / "HandheldSetup.exe"
PREFIX = BUILD.parent / "e2e-wine" / "keyboard-setup"
FOLDER = r"C:\Zendra Test"
ZENDRA_IM = "{95BDB641-772F-11D2-AC6B-204C4F4F5020}"
TEST_IM = "{6D1E5A40-2C1B-4E8F-9A43-7B1C0E2F5A11}"
TEST_DLL = "tests/e2e/TestInputMethod.dll"
PRODUCT_KEY = r"HKCU\Software\Durnwell Solutions\Zendra"
CLASS_KEY = rf"HKCR\CLSID\{ZENDRA_IM}"
STARTUP_KEY = r"HKLM\Software\Handheld\Startup"
SIP_KEY = r"HKCU\ControlPanel\Sip"
RUN_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Run"
RUN_VALUE = "Zendra keyboard"
NO_STARTUP = "/NOSTARTUP"
HOST = "platform/host/InputPanelHost.exe"
CLIENT_CLASS = "ZendraClientMainWindow"
MISSING_CLIENT_BOX = ("#32770", "Zendra")

# Installed name -> the build's file. Programs the build does not have are not packaged.
PROGRAMS = {
    "ZendraServer.dll": "keyboard/server/ZendraServer.dll",
    "ZendraClient.exe": "keyboard/client/ZendraClient.exe",
    "ZendraSlides.exe": "keyboard/slides/ZendraSlides.exe",
    "ZendraOptions.exe": "keyboard/tools/options/ZendraOptions.exe",
    "ZendraSlidesFont.exe": "keyboard/tools/slidesfont/ZendraSlidesFont.exe",
    "ZendraStartup.exe": "keyboard/tools/startup/ZendraStartup.exe",
    "peghelp.exe": "platform/help/peghelp.exe",
    "ZendraHelpContents.htm": "resources/zendra-help/ZendraHelpContents.htm",
}
SLIDE_FILES = ("CustomSlides.txt", "CapsOnlySlides.txt", "MinimumSlides.txt")
BITMAPS = BUILD / "resources" / "zendra-bitmaps" / "Zendra bitmaps"


def wine_env():
    return dict(os.environ, WINEPREFIX=str(PREFIX), WINEARCH="win64", WINEDEBUG="-all", DISPLAY="",
                WINEDLLOVERRIDES="mscoree,mshtml=")


def wine(*args):
    return subprocess.run(["wine"] + [str(a) for a in args], env=wine_env(), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=240)


def raw_tail(argument):
    """The setup program takes "/D=" and "_?=" unquoted, as the rest of its command line:
    words that Wine joins with single blanks and does not quote."""
    return argument.split(" ")


def reg_value(key, name=None):
    """A string value (the default one when name is None), or None when missing."""
    args = ["reg", "query", key] + (["/v", name] if name else ["/ve"])
    result = wine(*args)
    if result.returncode != 0:
        return None
    for line in result.stdout.decode(errors="replace").splitlines():
        fields = line.strip().split("    ")
        fields = [f.strip() for f in fields if f.strip()]
        if len(fields) >= 2 and fields[1] in ("REG_SZ", "REG_EXPAND_SZ"):
            return fields[2] if len(fields) > 2 else ""
    return None


def reg_key_exists(key):
    return wine("reg", "query", key).returncode == 0


def drive_c(windows_path):
    return PREFIX / "drive_c" / windows_path[3:].replace("\\", "/")


def built_programs():
    return {name: BUILD / path for name, path in PROGRAMS.items() if (BUILD / path).is_file()}


def bitmap_files():
    return sorted(p.relative_to(BITMAPS) for p in BITMAPS.rglob("*.png")) if BITMAPS.is_dir() else []


def mapped_by(pids, path):
    """The process ids among pids that have the file mapped (Wine maps a DLL's file)."""
    found = []
    for pid in pids:
        try:
            if str(path) in Path(f"/proc/{pid}/maps").read_text(errors="replace"):
                found.append(pid)
        except OSError:
            pass
    return found


@unittest.skipUnless(SETUP.exists() and (BUILD / PROGRAMS["ZendraServer.dll"]).exists()
                     and (BUILD / TEST_DLL).exists(), f"no setup program {SETUP} with the keyboard")
class KeyboardSetupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(PREFIX, ignore_errors=True)  # a fresh registry
        PREFIX.mkdir(parents=True)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=wine_env(), stderr=subprocess.DEVNULL, check=False)
        shutil.rmtree(drive_c(FOLDER), ignore_errors=True)

    def install(self, startup=False):
        """A silent install; the keyboard starts with the session only when asked for."""
        switches = ["/S"] + ([] if startup else [NO_STARTUP])
        self.assertEqual(wine(SETUP, *switches, *raw_tail("/D=" + FOLDER)).returncode, 0)

    def check_files(self):
        folder = drive_c(FOLDER)
        for name, built in built_programs().items():
            self.assertEqual((folder / name).read_bytes(), built.read_bytes(), name)
        source = harness.SOURCE / "keyboard" / "common" / "slidefiles"
        for name in SLIDE_FILES[1:]:
            self.assertEqual((folder / "Zendra slidefiles" / name).read_bytes(), (source / name).read_bytes(), name)
        pictures = bitmap_files()
        self.assertTrue(pictures, "the build has no keyboard pictures")
        for picture in pictures:
            self.assertEqual((folder / "Zendra bitmaps" / picture).read_bytes(), (BITMAPS / picture).read_bytes(),
                             str(picture))
        for size in ("small", "medium", "large"):
            self.assertTrue((folder / "Zendra bitmaps" / size).is_dir(), size)

    def check_registry(self):
        self.assertEqual(reg_value(PRODUCT_KEY, "Installation directory"), FOLDER)
        self.assertEqual(reg_value(CLASS_KEY), "Zendra")
        self.assertEqual(reg_value(CLASS_KEY + r"\InprocServer32"), FOLDER + r"\ZendraServer.dll")
        self.assertEqual(reg_value(CLASS_KEY + r"\InprocServer32", "ThreadingModel"), "Apartment")
        self.assertEqual(reg_value(CLASS_KEY + r"\IsSIPInputMethod"), "1")
        if "ZendraStartup.exe" in built_programs():
            self.assertEqual(reg_value(STARTUP_KEY, "ZendraStartup"), f'"{FOLDER}\\ZendraStartup.exe"')

    def run_device(self):
        """A device of this prefix: its start-up run (or the probe, without the start-up
        tool) makes Zendra current; the host maps the installed DLL and the client comes
        from the installed folder."""
        # Another input method is current when the device starts.
        test_key = rf"HKCR\CLSID\{TEST_IM}"
        for key, value in ((test_key, "Test Input Method"), (test_key + r"\IsSIPInputMethod", "1"),
                           (test_key + r"\InprocServer32", harness.windows_path(BUILD / TEST_DLL))):
            self.assertEqual(wine("reg", "add", key, "/ve", "/t", "REG_SZ", "/d", value, "/f").returncode, 0)
        self.assertEqual(wine("reg", "add", SIP_KEY, "/v", "DefaultIm", "/t", "REG_SZ", "/d", TEST_IM,
                              "/f").returncode, 0)
        startup_tool = "ZendraStartup.exe" in built_programs()
        if startup_tool:
            self.assertEqual(wine("reg", "add", PRODUCT_KEY, "/v", "Startup Input Method", "/t", "REG_SZ",
                                  "/d", ZENDRA_IM, "/f").returncode, 0)
        os.environ["WINEPREFIX"] = str(PREFIX)
        with harness.Device("240x320", host=True, name="kbdsetup") as device:
            listed = device.probe("enumim")[1].splitlines()
            self.assertIn(f"{ZENDRA_IM} Zendra", listed)
            if not startup_tool:
                device.run(harness.PROBE_EXE, "setim", ZENDRA_IM)  # answered once the client runs
            if "ZendraClient.exe" in built_programs():
                device.wait_window(cls=CLIENT_CLASS)
                device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1,
                                what="the keyboard shown")
                device.screenshot(device.work / "installed-keyboard.png")
            else:
                device.wait_window(cls=MISSING_CLIENT_BOX[0], title=MISSING_CLIENT_BOX[1])
                device.probe("close", MISSING_CLIENT_BOX[0])
            pids = harness._pids_with(device.marker, device.desktop, True)
            installed = drive_c(FOLDER) / "ZendraServer.dll"
            built = BUILD / PROGRAMS["ZendraServer.dll"]
            device.wait_for(lambda: mapped_by(pids, installed.resolve()),
                            what="the host to load the installed ZendraServer.dll")
            self.assertEqual(mapped_by(pids, built.resolve()), [])
            self.assertEqual(reg_value(SIP_KEY, "DefaultIm"), ZENDRA_IM)
        wine("reg", "delete", test_key, "/f")

    def uninstall(self, *options):
        self.assertEqual(wine(FOLDER + r"\Uninstall.exe", "/S", *options, *raw_tail("_?=" + FOLDER)).returncode, 0)

    def test_install_start_and_uninstall(self):
        self.install()
        self.check_files()
        self.check_registry()

        # The user's own slides survive a new installation.
        custom = drive_c(FOLDER) / "Zendra slidefiles" / "CustomSlides.txt"
        custom.write_bytes(b"[NORTH]\r\n\r\nq\t\tmine\r\n")
        self.install()
        self.assertEqual(custom.read_bytes(), b"[NORTH]\r\n\r\nq\t\tmine\r\n")
        self.check_files()

        self.run_device()

        # The user's slides and options survive uninstalling and installing again.
        options = PRODUCT_KEY + r"\Options"
        self.assertEqual(wine("reg", "add", options, "/v", "Size", "/t", "REG_DWORD", "/d", "2",
                              "/f").returncode, 0)
        self.uninstall()
        self.assertEqual(custom.read_bytes(), b"[NORTH]\r\n\r\nq\t\tmine\r\n")
        self.assertIsNone(reg_value(PRODUCT_KEY, "Installation directory"))
        self.assertEqual(reg_value(PRODUCT_KEY, "Startup Input Method"),
                         ZENDRA_IM if "ZendraStartup.exe" in built_programs() else None)
        self.assertTrue(reg_key_exists(options))
        self.assertFalse(reg_key_exists(CLASS_KEY))
        self.install()
        self.assertEqual(custom.read_bytes(), b"[NORTH]\r\n\r\nq\t\tmine\r\n")
        self.assertTrue(reg_key_exists(options))

        self.uninstall("/REMOVEUSERFILES")
        # Asked for, nothing of the keyboard stays (the calculator keeps its user's files).
        folder = drive_c(FOLDER)
        left = {p.name for p in folder.rglob("*")} if folder.exists() else set()
        keyboard = set(PROGRAMS) | set(SLIDE_FILES) | {p.name for p in bitmap_files()} | {
            "Zendra bitmaps", "Zendra slidefiles", "small", "medium", "large"}
        self.assertEqual(left & keyboard, set())
        self.assertIsNone(reg_value(PRODUCT_KEY, "Installation directory"))
        self.assertFalse(reg_key_exists(PRODUCT_KEY))
        self.assertFalse(reg_key_exists(CLASS_KEY))
        self.assertIsNone(reg_value(STARTUP_KEY, "ZendraStartup"))
        self.assertNotEqual(reg_value(SIP_KEY, "DefaultIm"), ZENDRA_IM)

    def test_uninstall_keeps_other_start_up_entries_and_input_methods(self):
        other = TEST_IM
        self.assertEqual(wine("reg", "add", STARTUP_KEY, "/v", "Other", "/t", "REG_SZ", "/d", "other.exe",
                              "/f").returncode, 0)
        self.assertEqual(wine("reg", "add", SIP_KEY, "/v", "DefaultIm", "/t", "REG_SZ", "/d", other,
                              "/f").returncode, 0)
        self.install()
        self.uninstall()
        # Slides and a product key as setup left them go without being asked for.
        self.assertFalse((drive_c(FOLDER) / "Zendra slidefiles").exists())
        self.assertFalse(reg_key_exists(PRODUCT_KEY))
        self.assertEqual(reg_value(STARTUP_KEY, "Other"), "other.exe")
        self.assertEqual(reg_value(SIP_KEY, "DefaultIm"), other)
        wine("reg", "delete", STARTUP_KEY, "/f")
        wine("reg", "delete", SIP_KEY, "/v", "DefaultIm", "/f")
        shutil.rmtree(drive_c(FOLDER), ignore_errors=True)

    @unittest.skipUnless((BUILD / HOST).is_file(), "no input panel host in the build")
    def test_start_with_windows_is_an_option_the_uninstaller_removes(self):
        entry = f'"{FOLDER}\\InputPanelHost.exe" --show --startup'  # as the keyboard's shortcut
        for startup, expected in ((True, entry), (False, None)):
            with self.subTest(startup=startup):
                self.install(startup)
                self.assertEqual(reg_value(RUN_KEY, RUN_VALUE), expected)
                self.uninstall()
                self.assertIsNone(reg_value(RUN_KEY, RUN_VALUE))
        shutil.rmtree(drive_c(FOLDER), ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
