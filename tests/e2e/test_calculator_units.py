"""The calculator in units mode on a 240 x 320 device: 1 mile converted to kilometres
with the installed length category, the converted value taken over as the input by a
tap on the lower value box (so the value reaches memory.mem at close), and the two unit
dialogs opened from the tools list. Abacine.exe and the built data folder are copied
into a Wine prefix of its own with the registry value of the data folder."""

import os
import shutil
import struct
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
from calculator_face import Face, read_screenshot, region, region_changed  # noqa: E402

BUILD = harness.win_build()
EXE = BUILD / "calc" / "shell" / "Abacine.exe"
DATA_SOURCE = BUILD / "abacine-data"
PREFIX = BUILD.parent / "e2e-wine" / "calculator-units"
FOLDER = "AbacineUnits"
INSTALLED = PREFIX / "drive_c" / FOLDER
DATA = INSTALLED / "AbacineData"
CLASS = "AbacineMain"

KEYS = {"1": (40, 176, 80, 212), "=": (200, 212, 240, 248)}
TOOLS_TAB = (0, 0, 35, 16)
UNITS_TAB = (70, 0, 170, 16)
EXIT_TAB = (205, 0, 240, 16)
LOWER_VALUE_BOX = (0, 52, 160, 88)
DISPLAY = (0, 16, 240, 88)
TOOLS_LIST = (5, 16, 100)
ADD_UNIT_ITEM, EDIT_UNIT_VALUE = 4, 5
RATE_CANCEL = (175, 296, 235, 318)
UNITS_SLOT = 11
MILE_IN_KM = 1.61  # at the installed currency precision of 2 digits


def wine_env():
    return dict(os.environ, WINEPREFIX=str(PREFIX), WINEARCH="win64", WINEDEBUG="-all", DISPLAY="",
                WINEDLLOVERRIDES="mscoree,mshtml=")


def category_header(name):
    fields = (DATA / f"{name}.dat").read_bytes().decode("utf-16-le").split(";")
    return [int(f) for f in fields[1:5]], fields[5::3]


@unittest.skipUnless(EXE.exists() and (DATA_SOURCE / "Length.dat").exists(), f"no {EXE} or data")
class CalculatorUnitsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        PREFIX.mkdir(parents=True, exist_ok=True)
        shutil.rmtree(INSTALLED, ignore_errors=True)
        shutil.copytree(DATA_SOURCE, DATA)
        shutil.copy(EXE, INSTALLED / "Abacine.exe")
        subprocess.run(["wine", "reg", "add", "HKLM\\Software\\Tarvine\\Abacine", "/v", "path", "/t", "REG_SZ",
                        "/d", f"C:\\{FOLDER}\\AbacineData", "/f"], env=wine_env(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=240)
        os.environ["WINEPREFIX"] = str(PREFIX)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=wine_env(), stderr=subprocess.DEVNULL, check=False, timeout=60)

    def shot(self, device, name):
        return read_screenshot(device.screenshot(device.work / f"{name}.png"))

    def wait_for(self, device, what, condition, timeout=20):
        deadline = time.time() + timeout
        while True:
            shot = self.shot(device, "wait")
            if condition(shot):
                return shot
            if time.time() > deadline:
                device.screenshot(device.work / "failed.png")
                self.fail(f"timed out waiting for {what} (see {device.work / 'failed.png'})")
            time.sleep(0.3)

    def tap(self, device, face, rect):
        device.tap(*face.centre(rect))
        time.sleep(0.3)

    def test_one_mile_in_kilometres(self):
        face = Face("240x320")
        with harness.Device("240x320", name="units240x320") as device:
            device.run(INSTALLED / "Abacine.exe")
            device.wait_window(cls=CLASS)
            time.sleep(2)
            normal = self.shot(device, "face")

            self.tap(device, face, UNITS_TAB)
            units = self.wait_for(device, "units mode",
                                  lambda s: region_changed(normal, s, face.rect(DISPLAY)))
            device.screenshot(device.work / "units-mode.png")
            for key in "1=":
                self.tap(device, face, KEYS[key])
            converted = self.wait_for(device, "the converted value",
                                      lambda s: region_changed(units, s, face.rect(LOWER_VALUE_BOX)))
            device.screenshot(device.work / "converted.png")
            # The lower box becomes the input: its value (the kilometres) is evaluated.
            self.tap(device, face, LOWER_VALUE_BOX)
            self.wait_for(device, "the swapped boxes",
                          lambda s: region_changed(converted, s, face.rect(DISPLAY)))
            device.screenshot(device.work / "swapped.png")

            # The rate table and the category dialog open from the tools list.
            before = self.shot(device, "before-rates")
            self.tap(device, face, TOOLS_TAB)
            time.sleep(0.5)
            device.tap(*face.popup_row(TOOLS_LIST, EDIT_UNIT_VALUE))
            self.wait_for(device, "the rate table", lambda s: region_changed(before, s, face.rect((0, 0, 240, 296))))
            time.sleep(1)
            device.screenshot(device.work / "rate-table.png")
            self.tap(device, face, RATE_CANCEL)
            time.sleep(1)
            self.tap(device, face, TOOLS_TAB)
            time.sleep(0.5)
            device.tap(*face.popup_row(TOOLS_LIST, ADD_UNIT_ITEM))
            time.sleep(2)
            device.screenshot(device.work / "unit-item.png")
            device.key("Escape")
            time.sleep(1)

            self.tap(device, face, EXIT_TAB)
            device.wait_for(lambda: device.probe("count", CLASS, check=False)[1].strip() == "0", timeout=30,
                            what="Abacine to close")

        data = (DATA / "memory.mem").read_bytes()
        self.assertAlmostEqual(struct.unpack_from("<d", data, 40 * UNITS_SLOT)[0], MILE_IN_KM)
        header, names = category_header("Length")
        self.assertEqual(names[header[1]], "Mile")
        self.assertEqual(names[header[2]], "Kilometre")
        self.assertEqual(header[3], 1)  # the lower box is the input now, kept with the category
        self.assertEqual(len((DATA / "DynaSkin.dat").read_bytes()), 809)


if __name__ == "__main__":
    unittest.main()
