"""Drives the installed calculator and keyboard on one device size to a few telling
states and writes one contact sheet per program: abacine-<size>.png (each skin: the
start face, a result, the function list, a conversion in units mode, the settings
dialog) and zendra-<size>.png (the keyboard up, a typed word, the keyboard menu, the
slides editor). Run by tools/screenshots.sh, which installs the programs first:
  python3 tools/screenshots.py --size WxH --installed DIR --out DIR --work DIR [--only calculator|keyboard]
"""

import argparse
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e"))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
from calculator_face import POPUP_CLOSE_ROW, POPUP_MARGIN, Face, design_rect, keys, region_changed  # noqa: E402
from calculator_install import shot  # noqa: E402

SETTLE = 1.0  # seconds for a tap's effect to be drawn
LABEL_POINTS = 12  # on a single-resolution sheet; doubled with the screens
HOLD = 1.5  # seconds a held function key takes to open the function list
START_TIMEOUT = 60
DRAW_TIMEOUT = 20  # seconds for a tap's effect to show at all

# The calculator: window classes, its skins in the order "next skin" steps through them,
# popup lists (design origin, list width) and the items of the tools list.
CALC_CLASS = "AbacineMain"
DIALOG_CLASS = "#32770"
MENU_CLASS = "#32768"
SKINS = ("light", "dark", "high contrast")
CALC_KEYS = keys("1", "0", "7", "/", "=", "clear", "tools tab", "units tab")
FUNCTION_KEY = design_rect("button.27")  # the first dynamic function button
RESULT, DISPLAY, CONVERTED = design_rect("result"), design_rect("display"), design_rect("unit_box.1")
TOOLS_LIST = (5, 16, 100)
FUNCTION_LIST = (110, 20, 60)
FUNCTION_ROWS = 10  # the rows a long list shows
SETTINGS_ITEM, NEXT_SKIN_ITEM = 0, 1
WM_COMMAND, IDCANCEL = 0x111, 2

# The keyboard: the word typed into the edit, and the menu key (the side bar's last
# cell, at the keyboard's bottom right with the side bar at the right) as an inset
# from that corner.
EDIT_TARGET_EXE = "tests/e2e/EditTarget.exe"
WORD = "Zendra"
MENU_KEY_INSET = (8, 6)
SLIDES_TITLE = "Zendra Slides"


class Sheet:
    """Labelled screenshots that montage puts into one contact sheet."""

    def __init__(self, work, size, program):
        self.work = work
        self.title = f"{program} {size}"
        self.points = LABEL_POINTS * (2 if max(harness.parse_size(size)) >= 640 else 1)
        self.tiles = []

    def add(self, device, label, settle=SETTLE):
        time.sleep(settle)
        path = device.screenshot(self.work / f"tile{len(self.tiles):02d}.png")
        self.tiles.append((path, label))
        print(f"screenshots: {self.title}: {label}", flush=True)

    def write(self, out, columns):
        command = ["montage", "-font", "DejaVu-Sans", "-pointsize", str(self.points), "-title", self.title]
        for path, label in self.tiles:
            command += ["-label", label, str(path)]
        command += ["-tile", f"{columns}x", "-geometry", "+6+4", "-background", "#eeeeee", "-depth", "8",
                    "-define", "png:compression-level=9", str(out)]
        subprocess.run(command, check=True, timeout=120)
        print(f"screenshots: {out}", flush=True)


# ----- the calculator -----

def drawn(device, what, rect, action):
    """Runs action() and waits until the screen rectangle shows something else."""
    before = shot(device, "before")
    action()
    device.wait_for(lambda: region_changed(before, shot(device, "after"), rect), timeout=DRAW_TIMEOUT, what=what)


def tap(device, point, settle=SETTLE / 2):
    device.tap(*point)
    time.sleep(settle)


def press(device, face, names):
    for name in names:
        tap(device, face.centre(CALC_KEYS[name]), settle=0.2)


def close_popup(device, face, popup):
    """Taps the close row of an open popup list."""
    x0, y0, _ = popup
    left, top = face.point(x0, y0)
    tap(device, (left + face.x(POPUP_MARGIN) + 10, top + face.y(POPUP_MARGIN) + face.y(POPUP_CLOSE_ROW) // 2))


def choose_tool(device, face, item):
    tap(device, face.centre(CALC_KEYS["tools tab"]))
    tap(device, face.popup_row(TOOLS_LIST, item))


def hold_function_key(device, face):
    device.pen_down(*face.centre(FUNCTION_KEY))
    time.sleep(HOLD)
    device.pen_up(*face.centre(FUNCTION_KEY))


def calculator_skin(device, face, sheet, skin):
    sheet.add(device, f"{skin}: start")
    drawn(device, "the result", face.display_rect(RESULT), lambda: press(device, face, ["1", "0", "0", "0", "/", "7", "="]))
    sheet.add(device, f"{skin}: 1000/7 =")

    function_list = face.popup_rect(FUNCTION_LIST, FUNCTION_ROWS)
    drawn(device, "the function list", function_list, lambda: hold_function_key(device, face))
    sheet.add(device, f"{skin}: function list")
    drawn(device, "the function list to close", function_list, lambda: close_popup(device, face, FUNCTION_LIST))

    units_tab = face.centre(CALC_KEYS["units tab"])
    drawn(device, "units mode", face.rect(DISPLAY), lambda: tap(device, units_tab))
    drawn(device, "the converted value", face.rect(CONVERTED), lambda: press(device, face, ["1", "="]))
    sheet.add(device, f"{skin}: units mode, 1 =")
    drawn(device, "the end of units mode", face.rect(DISPLAY), lambda: tap(device, units_tab))

    choose_tool(device, face, SETTINGS_ITEM)
    device.wait_window(cls=DIALOG_CLASS)
    sheet.add(device, f"{skin}: settings")
    device.probe("send", DIALOG_CLASS, "-", 0, WM_COMMAND, IDCANCEL, 0)
    device.wait_for(lambda: device.probe("count", DIALOG_CLASS)[1].strip() == "0", what="the settings to close")
    time.sleep(SETTLE)


def calculator(size, installed, work):
    face = Face(size)
    sheet = Sheet(work, size, "Abacine")
    with harness.Device(size, name=f"abacine{size}", workdir=work) as device:
        device.run(installed / "Abacine.exe")
        device.wait_window(cls=CALC_CLASS, timeout=START_TIMEOUT)
        time.sleep(2 * SETTLE)
        for index, skin in enumerate(SKINS):
            if index:
                # The tools list leaves the "=" key uncovered.
                drawn(device, f"the {skin} skin", face.rect(CALC_KEYS["="]),
                      lambda: choose_tool(device, face, NEXT_SKIN_ITEM))
                press(device, face, ["clear"])
            calculator_skin(device, face, sheet, skin)
    return sheet


# ----- the keyboard -----

def keyboard(size, installed, work):
    sheet = Sheet(work, size, "Zendra")
    with harness.Device(size, host=True, name=f"zendra{size}", workdir=work) as device:
        device.wait_for(lambda: device.wait_window(cls=kd.CLIENT_CLASS, timeout=START_TIMEOUT)[4] == 1,
                        timeout=START_TIMEOUT, what="the keyboard")
        device.run(EDIT_TARGET_EXE)
        device.wait_window(cls=kd.EDIT_CLASS)
        tap(device, kd.EDIT_POINT)
        sheet.add(device, "keyboard up")

        device.type_text(WORD)
        device.wait_for(lambda: device.window_text(kd.EDIT_CLASS, "Edit") == WORD, what="the typed word")
        sheet.add(device, f"typed \"{WORD}\"")

        _, _, right, bottom, _ = device.wait_window(cls=kd.CLIENT_CLASS)
        tap(device, (right - MENU_KEY_INSET[0], bottom - MENU_KEY_INSET[1]))
        device.wait_for(lambda: device.probe("count", MENU_CLASS)[1].strip() != "0", what="the keyboard menu")
        sheet.add(device, "keyboard menu")
        tap(device, kd.EDIT_POINT)  # a tap beside the menu closes it
        device.wait_for(lambda: device.probe("count", MENU_CLASS)[1].strip() == "0", what="the menu to close")

        device.run(installed / "ZendraSlides.exe")
        device.wait_window(cls=DIALOG_CLASS, title=SLIDES_TITLE, timeout=START_TIMEOUT)
        sheet.add(device, "slides editor", settle=2 * SETTLE)
    return sheet


PROGRAMS = {"calculator": (calculator, "abacine", 5), "keyboard": (keyboard, "zendra", 4)}


def main(argv):
    parser = argparse.ArgumentParser(prog="tools/screenshots.py")
    parser.add_argument("--size", required=True, choices=harness.SIZES)
    parser.add_argument("--installed", required=True, type=Path, help="the installation folder (a Linux path)")
    parser.add_argument("--out", required=True, type=Path, help="where the sheets go")
    parser.add_argument("--work", required=True, type=Path, help="where the screenshots go")
    parser.add_argument("--only", choices=sorted(PROGRAMS))
    args = parser.parse_args(argv)
    args.out.mkdir(parents=True, exist_ok=True)
    for program, (run, stem, columns) in PROGRAMS.items():
        if args.only and args.only != program:
            continue
        work = args.work / f"{stem}-{args.size}"
        work.mkdir(parents=True, exist_ok=True)
        try:
            sheet = run(args.size, args.installed, work)
        except harness.DeviceError as error:
            print(f"screenshots: {program} on {args.size}: {error}", file=sys.stderr)
            return 1
        sheet.write(args.out / f"{stem}-{args.size}.png", columns)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
