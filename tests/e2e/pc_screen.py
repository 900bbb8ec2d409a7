"""A PC screen: Wine without a virtual desktop on an Xvfb of a PC's size, as a user
runs the programs with plain `wine program.exe`. Built on the harness's Device: the
same pen, keys, probe and screenshots, with screen coordinates instead of device ones.
Without a window manager Wine draws the window frames itself (X11 Driver "Decorated"
is "N" in the prefix), so a caption's close box can be tapped."""

import subprocess
from pathlib import Path

import harness

X11_DRIVER_KEY = r"HKCU\Software\Wine\X11 Driver"
SESSION_END_S = 30


class PcScreen(harness.Device):
    """An Xvfb of `size` with no desktop window: the whole X screen is the PC's screen."""

    def start(self):
        try:
            self._start_xvfb()
            self.env = harness._wine_env(self.display, self.marker)
            # Wine's default desktop lives on the display of the session that started it.
            prefix = self.env["WINEPREFIX"]
            self.wait_for(lambda: not harness._wineserver_running(prefix), timeout=SESSION_END_S,
                          what="the prefix's Wine session on another display to end")
            self._own_server = True
            subprocess.run(["wine", "reg", "add", X11_DRIVER_KEY, "/v", "Decorated", "/d", "N", "/f"], env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=120)
            self.window = "root"
            self.origin = (0, 0)
        except BaseException:
            self.stop()
            raise

    def run(self, program, *args):
        """Starts a program as `wine program.exe`, no desktop named."""
        path = Path(program)
        if not path.is_absolute():
            path = self.build / path
        if not path.exists():
            raise harness.DeviceError(f"no program {path}")
        return self._spawn(["wine", harness.windows_path(path)] + [str(a) for a in args], path.stem)

    def start_file(self, path):
        """Opens a file as the user does from the desktop (`wine start`): a shortcut starts its program."""
        return self._spawn(["wine", "start", "/unix", str(path)], Path(path).stem)

    def probe(self, *args, check=True):
        out_path = self.work / "probe.out"
        with open(out_path, "wb") as out:
            proc = subprocess.run(["wine", str(self.build / harness.PROBE_EXE)] + [str(a) for a in args],
                                  env=self.env, stdout=out, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                                  timeout=60)
        text = out_path.read_text(encoding="utf-8", errors="replace").strip()
        if check and proc.returncode != 0:
            raise harness.DeviceError(f"probe {' '.join(map(str, args))} failed ({proc.returncode}): {text}")
        return proc.returncode, text

    def client(self, cls=None, title=None):
        """The client rectangle of a top-level window on the screen, or None."""
        status, text = self.probe("client", cls or "-", title or "-", check=False)
        return tuple(int(v) for v in text.split()) if status == 0 else None

    def _give_keyboard(self, at):
        if at:
            self.tap(*at)


class Offset:
    """Points and rectangles of a Face moved to where the device area lies on the screen."""

    def __init__(self, face, origin):
        self.face, self.x0, self.y0 = face, origin[0], origin[1]

    def point(self, p):
        return p[0] + self.x0, p[1] + self.y0

    def rect(self, r):
        return r[0] + self.x0, r[1] + self.y0, r[2] + self.x0, r[3] + self.y0
