"""What the calculator's device tests share: the calculator installed in a Wine prefix of
the test's own, waiting until a screenshot shows what a test expects, and waiting for the
windows and controls of its dialogs."""

import os
import shutil
import subprocess
import time

import harness
from calculator_face import design_rect, read_screenshot, region, region_changed

BUILD = harness.win_build()
SETUP = BUILD / "resources" / "setup" / "HandheldSetup.exe"
CLASS = "AbacineMain"
LONG_PRESS = 1.0  # seconds the pen holds a key for a long press: the hand's own timing
DIALOG = "#32770"
# While the cursor is at the end of the input line its caret blinks in the line's last two
# columns, on every screen; the text ends right beside them.
CARET_COLUMNS = 2
SETUP_TRIES = 3
NO_STARTUP = "/NOSTARTUP"  # the setup program's switch: no keyboard at the session's start
CARET_PLACES = ("input_line", "unit_box.0", "unit_box.1", "unit_box.4", "unit_box.5")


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

    def install(self, startup=False):
        """Runs the setup program silently into the folder; the keyboard starts with the
        session only when asked for."""
        self.prepare()
        switches = ["/S"] + ([] if startup else [NO_STARTUP])
        self.wine_step("the setup program", [str(SETUP)] + switches + ["/D=C:\\" + self.folder],
                       lambda: (self.installed / "Abacine.exe").is_file())

    def wine_step(self, what, args, done):
        """Runs a Wine program of the set-up until done() holds: again when it failed (the
        steps given here may be repeated), at most SETUP_TRIES times; else an error naming
        the step and its exit status."""
        for _ in range(SETUP_TRIES):
            result = subprocess.run(["wine"] + args, env=self.env(), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=240)
            if result.returncode == 0 and done():
                return
        raise harness.DeviceError(f"set-up: {what} failed (exit status {result.returncode}, {SETUP_TRIES} tries)")

    def registry_value(self, key, name):
        """The REG_SZ value of the prefix's registry, or None."""
        out = subprocess.run(["wine", "reg", "query", key, "/v", name], env=self.env(), stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=240).stdout
        for line in out.decode(errors="replace").splitlines():
            fields = line.split(None, 2)
            if len(fields) == 3 and fields[0] == name and fields[1] == "REG_SZ":
                return fields[2].strip()
        return None

    def set_registry(self, key, name, value):
        """Stores a REG_SZ value, checked by reading it back."""
        self.wine_step(f"storing {key}\\{name}", ["reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f"],
                       lambda: self.registry_value(key, name) == value)

    def end(self):
        subprocess.run(["wineserver", "-k"], env=self.env(), stderr=subprocess.DEVNULL, check=False, timeout=60)


class InstalledCalculator:
    """Mix in before unittest.TestCase: the class's INSTALLATION is installed once for
    the class, and its Wine session ended after it."""

    INSTALLATION = None

    @classmethod
    def setUpClass(cls):
        cls.INSTALLATION.install()

    @classmethod
    def tearDownClass(cls):
        cls.INSTALLATION.end()


def shot(device, name):
    return read_screenshot(device.screenshot(device.work / f"{name}.png"))


def wait_for_shot(test, device, what, condition, timeout=harness.WAIT_TIMEOUT):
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
        time.sleep(harness.WAIT_STEP * 3)


def shot_step(test, device, what, action, condition, timeout=harness.WAIT_TIMEOUT):
    """Does action() and waits until a screenshot shows condition(shot); a screen that
    shows it already before could not tell that the action took effect."""
    if condition(shot(device, "before")):
        test.fail(f"{what} shows before the step that should bring it about")
    action()
    return wait_for_shot(test, device, what, condition, timeout)


def changed(test, device, what, rect, action, before=None, timeout=harness.WAIT_TIMEOUT):
    """Does action() and waits until the screen rectangle shows something else than it did
    before (a shot taken now unless given); returns the new shot."""
    before = before or shot(device, "before")
    action()
    return wait_for_shot(test, device, what, lambda s: region_changed(before, s, rect), timeout)


def settled(test, device, what, rect, timeout=harness.WAIT_TIMEOUT):
    """Screenshots until two in a row show the rectangle alike (drawn to the end); returns
    the last."""
    last = [shot(device, "settling")]

    def alike(current):
        same = region(last[0], rect) == region(current, rect)
        last[0] = current
        return same

    return wait_for_shot(test, device, what, alike, timeout)


def line_text(face):
    """The screen rectangle of the input line's text, left of the caret at its end."""
    left, top, right, bottom = face.display_rect(design_rect("input_line"))
    return left, top, right - CARET_COLUMNS, bottom


def caret_strips(face):
    """Where the caret blinks with the cursor at the end: the last columns of the input line,
    and of the value boxes that take its place in units mode."""
    strips = []
    for name in CARET_PLACES:
        for left, top, right, bottom in {face.rect(design_rect(name)), face.display_rect(design_rect(name))}:
            strips.append((right - CARET_COLUMNS, top, right, bottom))
    return strips


def display_changed(face, before, after, rect=None):
    """True when the screen rectangle (the display band unless given) shows something else,
    the caret's places left out."""
    left, top, right, bottom = rect or face.display_rect(design_rect("display"))
    strips = caret_strips(face)
    for y in range(top, bottom):
        skipped = [(l, r) for l, t, r, b in strips if t <= y < b]
        for x in range(left, right):
            if any(l <= x < r for l, r in skipped):
                continue
            if before.at(x, y) != after.at(x, y):
                return True
    return False


def closed(device):
    """Waits until the calculator's window is gone and its program has ended (it writes its
    files on the way out)."""
    device.wait_for(lambda: device.probe("count", CLASS, check=False)[1].strip() == "0", what="Abacine to close")
    device.wait_for(lambda: device.processes("Abacine.exe") == 0, what="Abacine to end")


def control(device, id, cls=DIALOG):
    """(left, top, right, bottom) of the shown control `id` of the active window of class
    cls (a modal dialog's owner is disabled), or None."""
    status, line = device.probe("child", cls, "-", id, check=False)
    fields = line.split()
    if status != 0 or len(fields) < 6 or fields[5] != "1":
        return None
    return tuple(int(v) for v in fields[1:5])


def wait_control(device, id, at=None, cls=DIALOG):
    """Waits until the control `id` is shown (over the point `at` when given); returns its
    rectangle."""
    def shown():
        rect = control(device, id, cls)
        if rect and at and not (rect[0] <= at[0] < rect[2] and rect[1] <= at[1] < rect[3]):
            return None
        return rect
    return device.wait_for(shown, what=f"the control {id} of {cls} shown" + (f" at {at}" if at else ""))


def dialogs(device):
    """How many dialogs the device shows."""
    return int(device.probe("count", DIALOG)[1].strip())
