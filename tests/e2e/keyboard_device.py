"""What the keyboard's device tests share: the names they use, an installation folder
of the client with its pictures and slide files, the stored options, a device with
the input panel host, the real server, the test input method and EditTarget, and
KeyboardDeviceTest, which sets such a device up for a test class."""

import shutil
import subprocess
import time

import harness

ZENDRA_IM = "{95BDB641-772F-11D2-AC6B-204C4F4F5020}"
TEST_IM = "{6D1E5A40-2C1B-4E8F-9A43-7B1C0E2F5A11}"
SERVER_DLL = "keyboard/server/ZendraServer.dll"
TEST_DLL = "tests/e2e/TestInputMethod.dll"
CLIENT_EXE = "keyboard/client/ZendraClient.exe"
ZENDRA_TOOL = "tools/zendra-tool/zendra-tool.exe"
CLIENT_CLASS = "ZendraClientMainWindow"
EDIT_CLASS = "E2eEditTarget"
PRODUCT_KEY = r"HKCU\Software\Durnwell Solutions\Zendra"
OPTIONS_KEY = PRODUCT_KEY + r"\Options"
EDIT_POINT = (100, 40)  # inside EditTarget's edit control
EDIT_FOCUS = ("Edit", 100)  # EditTarget's edit control holding the focus
SLIDE_PACE = 0.15  # seconds between the pen's points in a slide: the speed of a hand
REG_ATTEMPTS = 5  # "reg" can fail while a loaded machine starts Wine; add and delete are safe to repeat


def reg(device, *args, check=True):
    """Runs "reg" in the device's prefix; the output is in the result's stdout. With check,
    a command that fails is tried again (adding or deleting twice does no harm) and, when
    it never succeeds, the error names it with what it printed."""
    for _ in range(REG_ATTEMPTS if check else 1):
        result = subprocess.run(["wine", "reg"] + list(args), env=device.env, timeout=harness.WAIT_TIMEOUT,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        if result.returncode == 0 or not check:
            return result
        time.sleep(harness.WAIT_STEP * 5)  # the retry's pause: nothing to observe but Wine itself
    output = result.stdout.decode(errors="replace").strip()
    raise harness.DeviceError(f"reg {' '.join(args)} failed ({result.returncode}): {output}")


def make_installation(device, programs=(CLIENT_EXE,), extra_slides=""):
    """The programs, "Zendra bitmaps" and "Zendra slidefiles" (CustomSlides.txt with the
    extra slides) in the device's folder "install"."""
    build = device.build
    install = device.work / "install"
    shutil.rmtree(install, ignore_errors=True)
    install.mkdir(parents=True)
    for program in programs:
        shutil.copy(build / program, install)
    shutil.copytree(build / "resources/zendra-bitmaps/Zendra bitmaps", install / "Zendra bitmaps")
    slides = install / "Zendra slidefiles"
    shutil.copytree(harness.SOURCE / "keyboard/common/slidefiles", slides)
    if extra_slides:
        with open(slides / "CustomSlides.txt", "ab") as f:
            f.write(extra_slides.encode("latin-1"))
    return install


def store_settings(device, install, options):
    """The installation directory and the options (name: number) the keyboard reads."""
    reg(device, "add", PRODUCT_KEY, "/v", "Installation directory", "/t", "REG_SZ",
        "/d", harness.windows_path(install), "/f")
    for name, value in options.items():
        reg(device, "add", OPTIONS_KEY, "/v", name, "/t", "REG_DWORD", "/d", str(value), "/f")


def fitting_size(device):
    """The largest keyboard size the device's screen holds, from the keyboard's own table."""
    out = subprocess.run(["wine", str(device.build / ZENDRA_TOOL), "sizes", str(device.width)], env=device.env,
                         check=True, timeout=60, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         stdin=subprocess.DEVNULL).stdout
    return int(out.decode().strip())


def start_panel(device, edit_target=True):
    """Registers both input methods, starts the host with the test input method current
    and its panel raised, and (unless told not to) EditTarget to type into."""
    device.probe("register", ZENDRA_IM, "Zendra", harness.windows_path(device.build / SERVER_DLL))
    device.probe("register", TEST_IM, "Test Input Method", harness.windows_path(device.build / TEST_DLL))
    device.probe("setim", TEST_IM, check=False)  # remembered for the host's start
    device.run(harness.HOST_EXE, "--show")
    device.wait_window(cls="InputPanel")
    if edit_target:
        device.run("tests/e2e/EditTarget.exe")
        device.wait_window(cls=EDIT_CLASS)


def clear_edit(device):
    """Empties EditTarget's edit control with the device's own keys, given to it by a tap
    on it (which leaves it the focus)."""
    device.key("End", "shift+Home", "BackSpace", focus=EDIT_FOCUS, at=EDIT_POINT)
    device.wait_for(lambda: device.window_text(EDIT_CLASS, "Edit") == "", what="the edit control empty")


def edit_text(device):
    return device.window_text(EDIT_CLASS, "Edit")


def wait_edit_text(device, expected):
    """Waits until EditTarget's edit control holds the text."""
    device.wait_for(lambda: edit_text(device) == expected, what=f"the edit text {expected!r}")


def slide(device, start, dx, dy, before_up=None):
    """A slide from start by (dx, dy) at a hand's pace; before_up runs with the pen still
    down at the end."""
    points = [start] + [(start[0] + int(dx * f), start[1] + int(dy * f)) for f in (0.5, 1.0)]
    device.stroke(points, SLIDE_PACE, before_up)


def tap_redrawn(device, point, area, what):
    """Taps a key that types nothing and waits until the screen's area shows its effect."""
    before = device.pixels(area)
    device.tap(*point)
    device.wait_for(lambda: device.pixels(area) != before, what=what)


def unregister(device):
    device.probe("unregister", ZENDRA_IM, check=False)
    device.probe("unregister", TEST_IM, check=False)


class KeyboardDeviceTest(harness.DeviceTest):
    """A device for the test class (mix in before unittest.TestCase): the keyboard
    installed with the class's options, the panel with EditTarget, and Zendra current
    with its keyboard shown. Each test leaves the keyboard shown when it is done."""

    SCREEN = "480x640"
    NAME = "kbd"
    OPTIONS = {}  # the stored options
    PROGRAMS = (CLIENT_EXE,)
    EXTRA_SLIDES = ""

    @classmethod
    def set_up_device(cls):
        cls.install = cls.make_installation()
        cls.prepare_registry()
        store_settings(cls.device, cls.install, cls.OPTIONS)
        start_panel(cls.device)
        cls.select_zendra()

    @classmethod
    def tear_down_device(cls):
        unregister(cls.device)
        cls.clean_registry()

    @classmethod
    def make_installation(cls):
        return make_installation(cls.device, cls.PROGRAMS, cls.EXTRA_SLIDES)

    @classmethod
    def prepare_registry(cls):
        """Before the options are stored."""

    @classmethod
    def clean_registry(cls):
        """After the input methods are unregistered."""

    @classmethod
    def select_zendra(cls):
        """Makes Zendra current and waits for its keyboard."""
        device = cls.device
        device.probe("setim", ZENDRA_IM)
        device.wait_for(lambda: device.wait_window(cls=CLIENT_CLASS)[4] == 1, what="the keyboard")
