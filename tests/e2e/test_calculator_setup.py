"""The setup program, run silently in a Wine prefix of its own: it installs Abacine.exe
and the data folder and writes the folder to the registry; it refuses a folder whose
data path is too long for the registry value; its uninstaller removes what was
installed and the key, and leaves the files the user made or changed unless asked to
remove them too."""

import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402

SETUP = harness.win_build() / "resources" / "setup" / "HandheldSetup.exe"
PREFIX = harness.win_build().parent / "e2e-wine" / "setup"
KEY = r"HKLM\Software\Tarvine\Abacine"
DATA_FILES = ["Skin0.png", "Skin1.png", "Skin2.png", "QuSkin0.png", "QuSkin1.png", "QuSkin2.png",
              "groupdata.dat", "groupnr.dat"]


QUERY_TRIES = 3
NOT_FOUND = "Unable to find"  # what reg says of a key or value that is not there


def wine(*args):
    env = dict(os.environ, WINEPREFIX=str(PREFIX), WINEARCH="win64", WINEDEBUG="-all", DISPLAY="",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    return subprocess.run(["wine"] + [str(a) for a in args], env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=240)


def registry_path():
    """The value "path" of the calculator's key, or None when reg finds none; a query that
    failed otherwise is asked again (it changes nothing), then reported."""
    for _ in range(QUERY_TRIES):
        result = wine("reg", "query", KEY, "/v", "path")
        said = (result.stdout + result.stderr).decode(errors="replace")
        if result.returncode == 0 or NOT_FOUND in said:
            break
    else:
        raise RuntimeError(f"reg query {KEY} failed ({result.returncode}): {said.strip()}")
    for line in result.stdout.decode(errors="replace").splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[0] == "path" and fields[1] == "REG_SZ":
            return fields[2].strip()
    return None


def drive_c(windows_path):
    return PREFIX / "drive_c" / windows_path[3:].replace("\\", "/")


@unittest.skipUnless(SETUP.exists(), f"no setup program {SETUP}")
class SetupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        PREFIX.mkdir(parents=True, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        env = dict(os.environ, WINEPREFIX=str(PREFIX))
        subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL, check=False, timeout=60)

    def test_install_and_uninstall(self):
        folder = r"C:\HandheldTest"
        shutil.rmtree(drive_c(folder), ignore_errors=True)
        self.assertEqual(wine(SETUP, "/S", "/NOSTARTUP", "/D=" + folder).returncode, 0)
        data = folder + r"\AbacineData"
        self.assertEqual(registry_path(), data)
        self.assertTrue((drive_c(folder) / "Abacine.exe").is_file())
        for name in DATA_FILES:
            self.assertEqual((drive_c(data) / name).read_bytes(), (harness.win_build() / "abacine-data" / name)
                             .read_bytes(), name)

        # The settings file is the user's: installing again keeps it.
        settings = drive_c(data) / "groupnr.dat"
        settings.write_bytes(";3;2;10;2;0;0;0;".encode("utf-16-le"))
        self.assertEqual(wine(SETUP, "/S", "/NOSTARTUP", "/D=" + folder).returncode, 0)
        self.assertEqual(settings.read_bytes().decode("utf-16-le"), ";3;2;10;2;0;0;0;")

        # What setup put there goes, as long as the user left it as it was; what the user
        # made or changed stays, also through a new installation, unless asked for.
        users = {"groupnr.dat": settings.read_bytes()}
        for name in ("DynaSkin.dat", "memory.mem", "CodeRecord.cod", "Metric.dat", "CodeRecord.bak"):
            users[name] = b"x"
            (drive_c(data) / name).write_bytes(b"x")
        uninstaller = folder + r"\Uninstall.exe"
        self.assertEqual(wine(uninstaller, "/S", "_?=" + folder).returncode, 0)
        self.assertIsNone(registry_path())
        self.assertFalse((drive_c(folder) / "Abacine.exe").exists())
        self.assertEqual({p.name: p.read_bytes() for p in drive_c(data).iterdir()}, users)

        self.assertEqual(wine(SETUP, "/S", "/NOSTARTUP", "/D=" + folder).returncode, 0)
        self.assertEqual(registry_path(), data)
        for name, contents in users.items():
            self.assertEqual((drive_c(data) / name).read_bytes(), contents, name)
        self.assertEqual(wine(folder + r"\Uninstall.exe", "/S", "/REMOVEUSERFILES", "_?=" + folder).returncode, 0)
        self.assertFalse(drive_c(data).exists())
        shutil.rmtree(drive_c(folder), ignore_errors=True)

    def test_data_path_longer_than_the_registry_value_is_refused(self):
        # The data path "<folder>\AbacineData" may have 49 characters at most.
        for folder, accepted in ((r"C:\A" + "b" * 33, True), (r"C:\A" + "b" * 34, False)):
            with self.subTest(length=len(folder + r"\AbacineData")):
                shutil.rmtree(drive_c(folder), ignore_errors=True)
                result = wine(SETUP, "/S", "/NOSTARTUP", "/D=" + folder)
                self.assertEqual(result.returncode, 0 if accepted else 2)
                self.assertEqual((drive_c(folder) / "Abacine.exe").exists(), accepted)
                if accepted:
                    self.assertEqual(registry_path(), folder + r"\AbacineData")
                    wine(folder + r"\Uninstall.exe", "/S", "_?=" + folder)
                shutil.rmtree(drive_c(folder), ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
