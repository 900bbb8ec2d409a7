"""Drives the installed calculator and keyboard on one device size to a few telling
states and writes one contact sheet per program: abacine-<size>.png (each skin: the
start face, a result, the function list, a conversion in units mode, the settings
dialog) and zendra-<size>.png (the keyboard up, a typed word, the keyboard menu, the
slides editor). With --size 1024x768, one sheet pc-1024x768.png of a PC screen (plain
Wine, no device desktop): the calculator's window with a result, then the keyboard
started by its Start-menu shortcut typing into notepad beside it. Run by
tools/screenshots.sh, which installs the programs first:
  python3 tools/screenshots.py --size WxH --installed DIR --out DIR --work DIR [--only calculator|keyboard]
"""

import argparse
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e"))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
import calculator_install  # noqa: E402
from calculator_face import POPUP_CLOSE_ROW, POPUP_MARGIN, Face, design_rect, keys, region  # noqa: E402
from calculator_install import shot  # noqa: E402
from pc_screen import Offset, PcScreen  # noqa: E402
from test_keyboard_typing import ACCENTS_SHOWN, Keyboard  # noqa: E402

LABEL_POINTS = 12  # on a single-resolution sheet; doubled with the screens
HOLD = 1.5  # seconds the pen holds a function key: the hand's long press that opens the function list

# The calculator: window classes, its skins in the order "next skin" steps through them,
# popup lists (design origin, list width) and the items of the tools list.
CALC_CLASS = "AbacineMain"
DIALOG_CLASS = "#32770"
MENU_CLASS = "#32768"
SKINS = ("light", "dark", "high contrast")
CALC_KEYS = keys("1", "0", "7", "/", "=", "clear", "tools tab", "units tab")
FACE_BELOW_DISPLAY = design_rect("display")[:1] + (design_rect("display")[3], 240, 320)  # keys, away from the caret
FUNCTION_KEY = design_rect("button.27")  # the first dynamic function button
RESULT, DISPLAY, CONVERTED = design_rect("result"), design_rect("display"), design_rect("unit_box.1")
TOOLS_LIST = (5, 16, 100)
TOOLS_ROWS = 7
POPUP_BACKGROUND = (200, 200, 200)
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


class Waits:
    """What calculator_install's screenshot waits report a timeout to."""

    def fail(self, message):
        raise harness.DeviceError(message)


WAITS = Waits()


def settled(device, what, rect=None):
    """Waits until two screenshots in a row show the rectangle (the whole screen unless
    given) alike: drawn to the end."""
    return calculator_install.settled(WAITS, device, what, rect or (0, 0, device.width, device.height))


class Sheet:
    """Labelled screenshots that montage puts into one contact sheet."""

    def __init__(self, work, size, program):
        self.work = work
        self.title = f"{program} {size}"
        self.points = LABEL_POINTS * (2 if max(harness.parse_size(size)) >= 640 else 1)
        self.tiles = []

    def add(self, device, label, rect=None):
        """A tile of the screen once the rectangle (the whole screen unless given) is drawn."""
        settled(device, label, rect)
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

def drawn(device, face, what, rect, action):
    """Runs action() and waits until the screen rectangle shows something else (the input
    line's caret left out)."""
    before = shot(device, "before")
    action()
    calculator_install.wait_for_shot(WAITS, device, what,
                                     lambda after: calculator_install.display_changed(face, before, after, rect))


def press(device, face, names):
    """Taps keys in turn (the calculator takes them in order); the caller waits for the
    effect of the last."""
    for name in names:
        device.tap(*face.centre(CALC_KEYS[name]))


def close_popup(device, face, popup):
    """Taps the close row of an open popup list."""
    x0, y0, _ = popup
    left, top = face.point(x0, y0)
    device.tap(left + face.x(POPUP_MARGIN) + 10, top + face.y(POPUP_MARGIN) + face.y(POPUP_CLOSE_ROW) // 2)


def choose_tool(device, face, item):
    """Opens the tools list, then taps its item."""
    rect = face.popup_rect(TOOLS_LIST, TOOLS_ROWS)
    calculator_install.shot_step(WAITS, device, "the tools list", lambda: device.tap(*face.centre(CALC_KEYS["tools tab"])),
                                 lambda s: region(s, rect).count(POPUP_BACKGROUND) > 100)
    device.tap(*face.popup_row(TOOLS_LIST, item))


def hold_function_key(device, face):
    device.tap(*face.centre(FUNCTION_KEY), hold=HOLD)


def calculator_skin(device, face, sheet, skin):
    below = face.rect(FACE_BELOW_DISPLAY)
    sheet.add(device, f"{skin}: start", below)
    result = face.display_rect(RESULT)
    drawn(device, face, "the result", result, lambda: press(device, face, ["1", "0", "0", "0", "/", "7", "="]))
    sheet.add(device, f"{skin}: 1000/7 =", result)

    function_list = face.popup_rect(FUNCTION_LIST, FUNCTION_ROWS)
    drawn(device, face, "the function list", function_list, lambda: hold_function_key(device, face))
    sheet.add(device, f"{skin}: function list", function_list)
    drawn(device, face, "the function list to close", function_list, lambda: close_popup(device, face, FUNCTION_LIST))

    units_tab = face.centre(CALC_KEYS["units tab"])
    display = face.display_rect(DISPLAY)
    drawn(device, face, "units mode", display, lambda: device.tap(*units_tab))
    drawn(device, face, "the converted value", face.rect(CONVERTED), lambda: press(device, face, ["1", "="]))
    sheet.add(device, f"{skin}: units mode, 1 =", display)
    drawn(device, face, "the end of units mode", display, lambda: device.tap(*units_tab))

    face_shown = settled(device, "the face", below)
    device.step(lambda: choose_tool(device, face, SETTINGS_ITEM),
                lambda: calculator_install.control(device, IDCANCEL) is not None, "the settings")
    sheet.add(device, f"{skin}: settings")
    device.probe("send", DIALOG_CLASS, "-", 0, WM_COMMAND, IDCANCEL, 0)
    device.wait_for(lambda: device.probe("count", DIALOG_CLASS)[1].strip() == "0", what="the settings to close")
    calculator_install.wait_for_shot(WAITS, device, "the face again",
                                     lambda s: region(s, below) == region(face_shown, below))


def calculator(size, installed, work):
    face = Face(size)
    sheet = Sheet(work, size, "Abacine")
    with harness.Device(size, name=f"abacine{size}", workdir=work) as device:
        device.run(installed / "Abacine.exe")
        device.wait_window(cls=CALC_CLASS)
        calculator_install.wait_for_shot(WAITS, device, "the face", lambda s: s.at(*face.centre(CALC_KEYS["="]))
                                         != (0, 0, 0))
        for index, skin in enumerate(SKINS):
            if index:
                # The display cleared first; the tools list leaves the "=" key uncovered.
                press(device, face, ["clear"])
                drawn(device, face, f"the {skin} skin", face.rect(CALC_KEYS["="]),
                      lambda: choose_tool(device, face, NEXT_SKIN_ITEM))
            calculator_skin(device, face, sheet, skin)
    return sheet


# ----- the keyboard -----

def keyboard(size, installed, work):
    sheet = Sheet(work, size, "Zendra")
    with harness.Device(size, host=True, name=f"zendra{size}", workdir=work) as device:
        device.wait_for(lambda: device.wait_window(cls=kd.CLIENT_CLASS)[4] == 1, what="the keyboard")
        device.run(EDIT_TARGET_EXE)
        device.wait_window(cls=kd.EDIT_CLASS)
        device.tap(*kd.EDIT_POINT)
        device.wait_focus(kd.EDIT_FOCUS)
        sheet.add(device, "keyboard up")

        device.type_text(WORD, focus=kd.EDIT_FOCUS)
        device.wait_for(lambda: device.window_text(kd.EDIT_CLASS, "Edit") == WORD, what="the typed word")
        sheet.add(device, f"typed \"{WORD}\"")

        _, _, right, bottom, _ = device.wait_window(cls=kd.CLIENT_CLASS)
        device.step(lambda: device.tap(right - MENU_KEY_INSET[0], bottom - MENU_KEY_INSET[1]),
                    lambda: device.probe("count", MENU_CLASS)[1].strip() != "0", "the keyboard menu")
        sheet.add(device, "keyboard menu")
        device.step(lambda: device.tap(*kd.EDIT_POINT),  # a tap beside the menu closes it
                    lambda: device.probe("count", MENU_CLASS)[1].strip() == "0", "the menu to close")

        device.run(installed / "ZendraSlides.exe")
        device.wait_window(cls=DIALOG_CLASS, title=SLIDES_TITLE)
        sheet.add(device, "slides editor")
    return sheet


# ----- on a PC screen -----

PC_SCREEN = "1024x768"
PC_TITLE = "Abacine and Zendra on a PC"
CAPTION = "Abacine"
PC_KEYS = keys("7", "6", "*", "=")
NOTEPAD, NOTEPAD_EDIT = "Notepad", ("Edit", 0)
PC_WORD = "zendra"  # typed with the pen on the keyboard's letters
SIDE_BAR_RIGHT = 2  # the options a new user has: the side bar at the right, accents in the side panel
SHORTCUT = Path("drive_c") / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / \
    "Abacine and Zendra" / "Zendra keyboard.lnk"
CAPTION_GRIP = (60, 10)  # a point of a window's caption from its top left corner
CORNER_GRIP = 2  # pixels inside a window's bottom right corner: its sizing border
# Where the calculator is dragged before notepad comes beside it: below the small window
# in the top left corner where Wine shows the notification area when the display has none.
CALC_PLACE = (0, 40)
NOTEPAD_GAP = 4  # between the calculator's window and notepad's
NOTEPAD_HEIGHT = 560  # notepad's, above the docked keyboard


def pc_calculator(screen, installed, sheet):
    """Abacine started as `wine Abacine.exe`, computing 7 * 6 with the pen."""
    screen.run(installed / "Abacine.exe")
    screen.wait_window(cls=CALC_CLASS, title=CAPTION)
    area = screen.client(CALC_CLASS, CAPTION)
    face = Face(f"{area[2] - area[0]}x{area[3] - area[1]}")
    at = Offset(face, area[:2])
    calculator_install.wait_for_shot(WAITS, screen, "the face",
                                     lambda s: s.at(*at.point(face.centre(PC_KEYS["="]))) != (0, 0, 0))
    result = at.rect(face.display_rect(RESULT))
    calculator_install.changed(WAITS, screen, "the result", result,
                               lambda: [screen.tap(*at.point(face.centre(PC_KEYS[k]))) for k in "7*6="])
    sheet.add(screen, "Abacine in its window: 7 × 6 =", result)


def drag(screen, start, end):
    """The pen down at start, moved to end and up, at a hand's pace."""
    screen.stroke([start, ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2), end], pace=0.05)


def move_window(screen, cls, to):
    """Moves a window by its caption with the pen, as a user does."""
    window = screen.wait_window(cls=cls)
    drag(screen, (window[0] + CAPTION_GRIP[0], window[1] + CAPTION_GRIP[1]),
         (to[0] + CAPTION_GRIP[0], to[1] + CAPTION_GRIP[1]))
    screen.wait_for(lambda: screen.wait_window(cls=cls)[:2] == to, what=f"the window {cls} at {to}")


def size_window(screen, cls, size):
    """Sizes a window by its bottom right corner with the pen."""
    window = screen.wait_window(cls=cls)
    corner = (window[2] - CORNER_GRIP, window[3] - CORNER_GRIP)
    drag(screen, corner, (window[0] + size[0] - CORNER_GRIP, window[1] + size[1] - CORNER_GRIP))
    screen.wait_for(lambda: tuple(screen.wait_window(cls=cls)[2:4]) == (window[0] + size[0], window[1] + size[1]),
                    what=f"the window {cls} {size[0]}x{size[1]}")


def pc_keyboard(screen, prefix, sheet):
    """Notepad beside the calculator, the keyboard from its shortcut, a word typed with the pen."""
    move_window(screen, CALC_CLASS, CALC_PLACE)
    beside = screen.wait_window(cls=CALC_CLASS)[2] + NOTEPAD_GAP
    screen._spawn(["wine", "notepad"], "notepad")
    screen.wait_window(cls=NOTEPAD)
    screen.wait_focus(NOTEPAD_EDIT)
    size_window(screen, NOTEPAD, (screen.width - beside, NOTEPAD_HEIGHT))
    move_window(screen, NOTEPAD, (beside, CALC_PLACE[1]))
    screen.start_file(prefix / SHORTCUT)
    screen.wait_for(lambda: screen.probe("find", kd.CLIENT_CLASS, "-", 0, check=False)[1].endswith(" 1"),
                    what="the keyboard shown")
    left, top, right, bottom = screen.wait_window(cls=kd.CLIENT_CLASS)[:4]
    size = int(subprocess.run(["wine", str(screen.build / kd.ZENDRA_TOOL), "sizes", str(right - left)],
                              env=screen.env, check=True, timeout=60, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL).stdout.decode().strip())
    keyboard = Keyboard((left, top), size, SIDE_BAR_RIGHT, ACCENTS_SHOWN)
    for count, letter in enumerate(PC_WORD, 1):
        screen.tap(*keyboard.letter(letter))
        screen.wait_for(lambda: screen.window_text(NOTEPAD, "Edit") == PC_WORD[:count],
                        what=f"notepad's text {PC_WORD[:count]!r}")
    if screen.focus() != NOTEPAD_EDIT:
        raise harness.DeviceError(f"the focus moved to {screen.focus()}")
    sheet.add(screen, f"Zendra typing \"{PC_WORD}\" into notepad")


def pc(size, installed, work):
    sheet = Sheet(work, size, PC_TITLE)
    with PcScreen(size, name="pcsheet", workdir=work) as screen:
        pc_calculator(screen, installed, sheet)
        pc_keyboard(screen, Path(screen.env["WINEPREFIX"]), sheet)
    return sheet


PROGRAMS = {"calculator": (calculator, "abacine", 5), "keyboard": (keyboard, "zendra", 4)}


def main(argv):
    parser = argparse.ArgumentParser(prog="tools/screenshots.py")
    parser.add_argument("--size", required=True, choices=harness.SIZES + (PC_SCREEN,))
    parser.add_argument("--installed", required=True, type=Path, help="the installation folder (a Linux path)")
    parser.add_argument("--out", required=True, type=Path, help="where the sheets go")
    parser.add_argument("--work", required=True, type=Path, help="where the screenshots go")
    parser.add_argument("--only", choices=sorted(PROGRAMS))
    args = parser.parse_args(argv)
    args.out.mkdir(parents=True, exist_ok=True)
    programs = {"pc": (pc, "pc", 2)} if args.size == PC_SCREEN else PROGRAMS
    for program, (run, stem, columns) in programs.items():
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
