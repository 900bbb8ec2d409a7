"""End-to-end harness: a device (a Wine virtual desktop of a handheld screen size),
optionally on its own Xvfb display, with the pen (xdotool), the keys, screenshots
(ImageMagick import) and a probe program that reads windows from inside the
device. Everything a Device starts it also stops, by process id.

Used by the end-to-end tests and by tools/device.sh (python3 harness.py device ...).
"""

import argparse
import itertools
import os
import signal
import subprocess
import sys
import time
import uuid
from pathlib import Path

SOURCE = Path(os.environ.get("HH_SOURCE", Path(__file__).resolve().parents[2]))
SIZES = ("240x320", "320x240", "240x240", "480x640", "640x480")
HOST_EXE = "platform/host/InputPanelHost.exe"
STARTUP_EXE = "platform/startup/DeviceStartup.exe"  # runs HKLM "Software\\Handheld\\Startup"
PROBE_EXE = "tests/e2e/Probe.exe"
WAIT_STEP = 0.1
# Every wait for a state of the device: long enough for a loaded two-core machine. A wait
# returns as soon as its state is seen, so a generous limit costs nothing when all is well.
WAIT_TIMEOUT = 60
PEN_TAP_HOLD = 0.05  # how long a tap keeps the pen down
LAUNCH_ATTEMPTS = 3
LAUNCH_FAILED = "could not be started"  # what Wine's desktop launcher says when it failed


_DESKTOPS_USED = set()


def _new_desktop_name(name):
    """The name, or with a number after it when a device of this process had it: each
    device gets a desktop of its own, since one that an earlier device used may still be
    ending (with its one-per-desktop objects)."""
    desktop = name
    for serial in itertools.count(2):
        if desktop not in _DESKTOPS_USED:
            break
        desktop = f"{name}-{serial}"
    _DESKTOPS_USED.add(desktop)
    return desktop


class DeviceError(Exception):
    pass


def win_build():
    """The Windows build tree: HH_WIN_BUILD, else $HH_BUILD_ROOT/win, else build/win."""
    if os.environ.get("HH_WIN_BUILD"):
        return Path(os.environ["HH_WIN_BUILD"])
    return Path(os.environ.get("HH_BUILD_ROOT", SOURCE / "build")) / "win"


def windows_path(path):
    """A Linux path as Wine's Z: drive shows it."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def parse_size(text):
    width, _, height = text.partition("x")
    if not width.isdigit() or not height.isdigit():
        raise DeviceError(f"bad screen size {text!r} (expected WIDTHxHEIGHT)")
    return int(width), int(height)


def _wine_env(display, marker):
    env = dict(os.environ)
    env.setdefault("WINEPREFIX", str(SOURCE / ".deps" / "wineprefix"))
    env["WINEARCH"] = "win64"
    env.setdefault("WINEDEBUG", "-all")
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    env["DISPLAY"] = display
    env["HH_DEVICE"] = marker
    return env


def _pids_with(marker, desktop, everything):
    """Process ids whose environment carries HH_DEVICE=marker. Unless everything is
    asked for, Wine's own services, which a device may have happened to start but
    other programs of the prefix share, are left out. The wineserver never is
    listed: it is ended with "wineserver -k", which saves the registry."""
    needle = f"HH_DEVICE={marker}".encode()
    pids = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit() or int(entry.name) == os.getpid():
            continue
        try:
            if needle not in (entry / "environ").read_bytes().split(b"\0"):
                continue
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace").lower()
            exe = Path(os.readlink(entry / "exe")).name
        except OSError:
            continue
        if exe.startswith("wineserver"):
            continue
        shared = "c:\\windows\\" in command and f"/desktop={desktop.lower()}," not in command
        if everything or not shared:
            pids.append(int(entry.name))
    return pids


def _wineserver_running(prefix):
    """True when a wineserver already serves this prefix."""
    needle = f"WINEPREFIX={prefix}".encode()
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            exe = os.readlink(entry / "exe")
            if Path(exe).name.startswith("wineserver") and needle in (entry / "environ").read_bytes().split(b"\0"):
                return True
        except OSError:
            pass
    return False


class Device:
    """A handheld screen: start() it, use it, stop() it (also on failure)."""

    def __init__(self, size="240x320", host=False, xvfb=True, name=None, workdir=None):
        self.width, self.height = parse_size(size)
        self.host = host
        self.xvfb = xvfb
        self.name = name or f"device{os.getpid()}"
        self.desktop = _new_desktop_name(self.name)
        self.marker = uuid.uuid4().hex
        self.build = win_build()
        self.work = Path(workdir) if workdir else self.build.parent / "devices" / self.name
        self.work.mkdir(parents=True, exist_ok=True)
        self.display = os.environ.get("DISPLAY", "")
        self.window = None  # X window id of the desktop
        self.origin = (0, 0)
        self._xvfb = None
        self._started = []
        self._own_server = False
        self._count = 0

    # ----- start and stop -----

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        try:
            if self.xvfb:
                self._start_xvfb()
            if not self.display:
                raise DeviceError("no display: set DISPLAY or use Xvfb")
            self.env = _wine_env(self.display, self.marker)
            self._own_server = not _wineserver_running(self.env["WINEPREFIX"])
            # The desktop lasts while it has windows: a hidden one holds it.
            self.run(PROBE_EXE, "hold")
            self.window = self._wait_desktop_window()
            self._take_keyboard()
            if self.host:
                self.run(HOST_EXE, "--show")
                self.wait_for(lambda: self.wait_window(cls="InputPanel")[4] == 1, what="the input panel")
                self.run_startup_entries()
        except BaseException:
            self.stop()
            raise

    def stop(self):
        """Ends every process of this device, then its Xvfb."""
        # Until they are gone: a program that outlived its device would still hold the
        # desktop's name and its one-per-desktop objects.
        deadline = time.time() + WAIT_TIMEOUT
        while time.time() < deadline:
            pids = _pids_with(self.marker, self.desktop, self._own_server)
            if not pids:
                break
            for pid in pids:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            time.sleep(WAIT_STEP)
        for proc in self._started:
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        self._started = []
        if self._own_server and hasattr(self, "env"):
            # No other program used this prefix when the device started.
            for command in (["wineserver", "-k"], ["wineserver", "-w"]):
                subprocess.run(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               check=False, timeout=60)
            self._own_server = False
        if self._xvfb:
            self._xvfb.kill()
            self._xvfb.wait()
            self._xvfb = None

    def running(self):
        """True while the desktop's own process lives."""
        return bool(self._started) and self._started[0].poll() is None

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        log = open(self.work / "xvfb.log", "wb")
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.width}x{self.height}x24",
             "-nolisten", "tcp"], pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        log.close()
        if not number:
            raise DeviceError("Xvfb did not start")
        self.display = f":{number}"

    def _spawn(self, argv, label):
        """Starts a program with its output in files, never in a pipe a caller waits on."""
        self._count += 1
        out = open(self.work / f"{self._count:02d}-{label}.out", "wb")
        proc = subprocess.Popen(argv, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, cwd=self.work)
        out.close()
        self._started.append(proc)
        return proc

    def _wait_desktop_window(self, timeout=WAIT_TIMEOUT):
        title = f"{self.desktop} - Wine desktop"
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self._xdotool("search", "--name", f"^{title}$", check=False).split()
            if found:
                geometry = self._xdotool("getwindowgeometry", "--shell", found[0])
                values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
                self.origin = (int(values.get("X", 0)), int(values.get("Y", 0)))
                return found[0]
            time.sleep(WAIT_STEP * 5)
        raise DeviceError(f"the device desktop {title!r} did not appear")

    # ----- programs -----

    def run(self, program, *args):
        """Starts a program of the build (a path relative to the build tree, or absolute) on the
        device. Once the desktop is up, the desktop's launcher returns when it has created
        the program; on a loaded machine it can fail to ("could not be started"), and since
        nothing ran then, the start is tried again."""
        path = Path(program)
        if not path.is_absolute():
            path = self.build / path
        if not path.exists():
            raise DeviceError(f"no program {path}")
        argv = ["wine", "explorer", f"/desktop={self.desktop},{self.width}x{self.height}", windows_path(path)]
        argv += [str(a) for a in args]
        if self.window is None:  # the first program: its launcher becomes the desktop and stays
            return self._spawn(argv, path.stem)
        for _ in range(LAUNCH_ATTEMPTS):
            launcher = self._spawn(argv, path.stem)
            launcher.wait(timeout=WAIT_TIMEOUT)
            said = (self.work / f"{self._count:02d}-{path.stem}.out").read_text(errors="replace")
            if LAUNCH_FAILED not in said:
                return launcher
        raise DeviceError(f"the device could not start {path.name}: {said.strip()}")

    def run_startup_entries(self):
        """Runs the device's start-up entries, as a handheld does once its shell is up;
        False when the build has no start-up runner."""
        if not (self.build / STARTUP_EXE).exists():
            return False
        self.run(STARTUP_EXE)
        return True

    def processes(self, image):
        """How many programs of this device run the image (a file name); the desktop
        launchers that started them are left out."""
        count = 0
        for pid in _pids_with(self.marker, self.desktop, True):
            try:
                command = (Path("/proc") / str(pid) / "cmdline").read_bytes()
            except OSError:
                continue
            command = command.replace(b"\0", b" ").decode(errors="replace").lower()
            if image.lower() in command and "/desktop=" not in command:
                count += 1
        return count

    def probe(self, *args, check=True):
        """Runs the probe on the device; returns (exit status, its output line)."""
        out_path = self.work / "probe.out"
        with open(out_path, "wb") as out:
            proc = subprocess.run(["wine", str(self.build / PROBE_EXE), "--desktop", self.desktop]
                                  + [str(a) for a in args], env=self.env, stdout=out,
                                  stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=60)
        text = out_path.read_text(encoding="utf-8", errors="replace").strip()
        if check and proc.returncode != 0:
            raise DeviceError(f"probe {' '.join(map(str, args))} failed ({proc.returncode}): {text}")
        return proc.returncode, text

    def wait_window(self, cls=None, title=None, timeout=WAIT_TIMEOUT):
        """Waits for a top-level window by class and/or title; returns (left, top, right, bottom, visible)."""
        _, text = self.probe("find", cls or "-", title or "-", int(timeout * 1000))
        fields = text.split()
        return tuple(int(v) for v in fields[1:6])

    def window_text(self, cls, child_cls=None):
        args = ["text", cls] + ([child_cls] if child_cls else [])
        return self.probe(*args)[1]

    def wait_for(self, condition, timeout=WAIT_TIMEOUT, what="condition"):
        """Polls condition() until it is true; returns its value."""
        deadline = time.time() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.time() > deadline:
                raise DeviceError(f"timed out waiting for {what}")
            time.sleep(WAIT_STEP * 3)

    def step(self, action, until, what, timeout=WAIT_TIMEOUT):
        """Does action() and waits until until() holds; a state that holds already before
        the action could not tell that the action took effect, so it is an error."""
        if until():
            raise DeviceError(f"{what} holds before the step that should bring it about")
        action()
        return self.wait_for(until, timeout=timeout, what=what)

    def wait_gone(self, cls=None, title=None, timeout=WAIT_TIMEOUT):
        """Waits until no top-level window has that class and/or title."""
        self.wait_for(lambda: self.probe("find", cls or "-", title or "-", 0, check=False)[0] != 0,
                      timeout=timeout, what=f"the window {cls or ''} {title or ''} to close")

    def wait_file(self, path, condition=lambda data: True, timeout=WAIT_TIMEOUT, what=None):
        """Waits until the file exists and condition(its bytes) holds; returns the bytes."""
        path = Path(path)

        def read():
            try:
                data = path.read_bytes()
            except OSError:
                return None
            return data if condition(data) else None

        return self.wait_for(read, timeout=timeout, what=what or f"the file {path}")

    # ----- the focus -----

    def focus(self):
        """(class, control id) of the window that holds the focus inside the device."""
        fields = self.probe("focusid")[1].split()
        return fields[1], int(fields[0])

    def wait_focus(self, focus, timeout=WAIT_TIMEOUT):
        """Waits until the focus is on `focus`: a control id, a class, or (class, id)."""
        if isinstance(focus, int):
            matches = lambda held: held[1] == focus  # noqa: E731
        elif isinstance(focus, str):
            matches = lambda held: held[0] == focus  # noqa: E731
        else:
            matches = lambda held: held == tuple(focus)  # noqa: E731
        return self.wait_for(lambda: matches(self.focus()), timeout=timeout, what=f"the focus on {focus}")

    # ----- pen, keys, pictures -----

    def _xdotool(self, *args, check=True):
        env = dict(os.environ, DISPLAY=self.display)
        proc = subprocess.run(["xdotool"] + [str(a) for a in args], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=30)
        if check and proc.returncode != 0:
            raise DeviceError(f"xdotool {' '.join(map(str, args))} failed")
        return proc.stdout.decode()

    def _screen(self, x, y):
        return self.origin[0] + int(x), self.origin[1] + int(y)

    def pen_down(self, x, y):
        self._xdotool("mousemove", *self._screen(x, y), "mousedown", 1)

    def pen_move(self, x, y):
        self._xdotool("mousemove", *self._screen(x, y))

    def pen_up(self, x, y):
        self._xdotool("mousemove", *self._screen(x, y), "mouseup", 1)

    def tap(self, x, y, hold=PEN_TAP_HOLD):
        self.pen_down(x, y)
        time.sleep(hold)  # the pen's own timing, not a wait for a state
        self.pen_up(x, y)

    def stroke(self, points, pace, before_up=None):
        """Pen down at the first point, moved through the others and up at the last,
        `pace` seconds apart: the speed of a hand, which slides and holds are made of.
        before_up runs with the pen still down at the end."""
        self.pen_down(*points[0])
        for point in points[1:]:
            time.sleep(pace)
            self.pen_move(*point)
        if before_up:
            before_up()
        time.sleep(pace)
        self.pen_up(*points[-1])

    # Keys reach the window that has the focus inside the device, so every key waits
    # until the device has been seen to give the focus to `focus` (a control id, a
    # class, or (class, id): see wait_focus). `at` is a device point to tap first.
    def type_text(self, text, focus, at=None):
        self._give_keyboard(at, focus)
        self._xdotool("type", "--delay", 50, text)

    def key(self, *names, focus, at=None):
        self._give_keyboard(at, focus)
        self._xdotool("key", *names)

    def _give_keyboard(self, at, focus):
        if at:
            self.tap(*at)
        self.wait_focus(focus)
        # Focusing the device's X window again would make Wine activate the foreground
        # window anew, which moves a dialog's focus back to the control it last saved
        # while the next key is on its way: only when something took the keyboard away.
        if not self._has_keyboard():
            self._take_keyboard()
            self.wait_focus(focus)

    def _has_keyboard(self):
        return self._xdotool("getwindowfocus", check=False).strip() == self.window

    def _take_keyboard(self):
        """Gives the X keyboard to the device's desktop, once, before anything in it waits
        for keys (Wine then activates the foreground window anew)."""
        def focused():
            self._xdotool("windowfocus", self.window, check=False)
            return self._has_keyboard()
        self.wait_for(focused, what="the keyboard focus on the device")

    def screenshot(self, path):
        """Saves the device screen as PNG."""
        env = dict(os.environ, DISPLAY=self.display)
        subprocess.run(["import", "-window", self.window, str(path)], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                       timeout=60)
        return Path(path)

    def pixels(self, rect=None):
        """The raw RGB bytes of a device rectangle (left, top, right, bottom; the whole
        screen when none is given), row by row."""
        left, top, right, bottom = (int(v) for v in (rect or (0, 0, self.width, self.height)))
        shot = self.screenshot(self.work / "pixels.png")
        proc = subprocess.run(["convert", str(shot), "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                               "-depth", "8", "rgb:-"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              check=True, timeout=60)
        return proc.stdout

    def crop(self, screen, rect):
        """The rectangle's bytes out of pixels() of the whole screen."""
        left, top, right, bottom = (int(v) for v in rect)
        row = self.width * 3
        return b"".join(screen[y * row + left * 3:y * row + right * 3] for y in range(top, bottom))

    def wait_drawn(self, rect, before, what):
        """Waits until the screen's rectangle shows something else than it did in
        `before` (pixels() of the whole screen before the step) and has stopped
        changing: a window moved or rebuilt there is drawn where the pen will meet it,
        which the window list can say before the screen does."""
        earlier = self.crop(before, rect)
        last = [earlier]

        def settled():
            now = self.pixels(rect)
            done = now != earlier and now == last[0]
            last[0] = now
            return done

        self.wait_for(settled, what=what)

    def pixel(self, x, y):
        """The (red, green, blue) of a device pixel."""
        shot = self.screenshot(self.work / "pixel.png")
        channels = " ".join(f"%[fx:int(255*p{{{int(x)},{int(y)}}}.{c})]" for c in "rgb")
        proc = subprocess.run(["convert", str(shot), "-format", channels, "info:"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True, timeout=60)
        return tuple(int(v) for v in proc.stdout.decode().split())


# ----- the device runner (tools/device.sh) -----

class DeviceTest:
    """A device for the test class (mix in before unittest.TestCase): set_up_device() runs
    once it has started; tear_down_device() runs when the class is done, or when the
    set-up failed, and then the device stops."""

    SCREEN = "240x320"
    NAME = "device"  # the device's name, before the process id

    @classmethod
    def setUpClass(cls):
        cls.device = Device(cls.SCREEN, host=False, name=f"{cls.NAME}{os.getpid()}")
        cls.device.start()
        try:
            cls.set_up_device()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.tear_down_device()
        finally:
            cls.device.stop()

    @classmethod
    def set_up_device(cls):
        pass

    @classmethod
    def tear_down_device(cls):
        pass


def _device_main(argv):
    parser = argparse.ArgumentParser(
        prog="tools/device.sh",
        description="Starts a device: a Wine virtual desktop of a handheld screen size running programs "
                    "of the build.")
    parser.add_argument("--size", default="240x320", help="screen size, e.g. " + ", ".join(SIZES))
    parser.add_argument("--host", action="store_true", help="start the input panel host with its panel raised")
    parser.add_argument("--xvfb", action="store_true",
                        help="run on an own Xvfb display (default when DISPLAY is not set), save a screenshot "
                             "and stop")
    parser.add_argument("--wait", type=float, default=5, help="with --xvfb: seconds before the screenshot")
    parser.add_argument("--shot", help="with --xvfb: where to save the screenshot")
    parser.add_argument("--name", help="desktop name (default: device<pid>)")
    parser.add_argument("programs", nargs="*",
                        help="programs relative to the Windows build tree (or absolute); "
                             "'prog.exe arg' in quotes passes arguments")
    args = parser.parse_args(argv)
    xvfb = args.xvfb or not os.environ.get("DISPLAY")
    device = Device(args.size, host=args.host, xvfb=xvfb, name=args.name)
    try:
        device.start()
        for entry in args.programs:
            program, *program_args = entry.split()
            device.run(program, *program_args)
        if xvfb:
            time.sleep(args.wait)
            shot = Path(args.shot) if args.shot else device.work / "device.png"
            device.screenshot(shot)
            print(f"device: {args.size} screenshot saved to {shot}")
            return 0
        print(f"device: {args.size} desktop {device.desktop!r} on {device.display}; Ctrl+C ends it")
        while device.running():
            time.sleep(1)
        return 0
    except KeyboardInterrupt:
        return 0
    except DeviceError as error:
        print(f"device: {error}", file=sys.stderr)
        return 1
    finally:
        device.stop()


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "device":
        sys.exit(_device_main(sys.argv[2:]))
    print("usage: harness.py device [options] [programs...]", file=sys.stderr)
    sys.exit(2)
