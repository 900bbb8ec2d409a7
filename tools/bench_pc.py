"""The programs on a PC screen (plain Wine, no device desktop, an Xvfb of 1024x768) in a
Wine prefix where only the setup program ran: the calculator's start beside notepad's
(AbacineBench.exe --pc-start), then the keyboard started by its Start-menu shortcut and
docked at the bottom of the screen, typing into notepad (ZendraBench.exe --notepad).
Prints both reports (also kept in the prefix as pc-start.txt and pc-typing.txt).

Usage: bench_pc.py --prefix DIR [--start-runs N] [--runs N]
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(SOURCE / "tests" / "e2e"))
import harness  # noqa: E402
from pc_screen import PcScreen  # noqa: E402

SCREEN = "1024x768"
SETUP = harness.win_build() / "resources" / "setup" / "HandheldSetup.exe"
SETUP_TRIES = 3
CALC_BENCH = "calc/shell/bench/AbacineBench.exe"
KEYBOARD_BENCH = "keyboard/client/bench/ZendraBench.exe"
INSTALLED = Path("drive_c") / "Program Files" / "Handheld"
ABACINE = r"C:\Program Files\Handheld\Abacine.exe"
SHORTCUT = Path("drive_c") / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / \
    "Abacine and Zendra" / "Zendra keyboard.lnk"
NOTEPAD, NOTEPAD_EDIT = "Notepad", ("Edit", 0)
CLIENT_CLASS = "ZendraClientMainWindow"
REPORT_TIMEOUT = 900  # seconds
REPORT_POLL = 0.5


def install(prefix):
    """A new prefix with only the setup program run in it, silently, as start-calculator.sh does."""
    shutil.rmtree(prefix, ignore_errors=True)
    prefix.mkdir(parents=True)
    os.environ["WINEPREFIX"] = str(prefix)
    env = dict(os.environ, WINEARCH="win64", WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", DISPLAY="")
    for _ in range(SETUP_TRIES):
        done = subprocess.run(["wine", str(SETUP), "/S", "/NOSTARTUP"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=600).returncode == 0
        if done and (prefix / INSTALLED / "Abacine.exe").is_file() and (prefix / SHORTCUT).is_file():
            break
    else:
        raise harness.DeviceError(f"the setup program did not install into {prefix}")
    subprocess.run(["wineserver", "-w"], env=env, check=False, timeout=600)


def wait_report(report):
    """The report's text once its last line says done, else what there is."""
    deadline = time.time() + REPORT_TIMEOUT
    while time.time() < deadline:
        text = report.read_text(errors="replace") if report.exists() else ""
        if text.rstrip().endswith("done"):
            return text
        time.sleep(REPORT_POLL)
    return text or "(no report)\n"


def calculator_start(prefix, runs):
    report = prefix / "pc-start.txt"
    report.unlink(missing_ok=True)
    with PcScreen(SCREEN, name=f"benchpc{os.getpid()}") as screen:
        screen.run(CALC_BENCH, "--pc-start", ABACINE, harness.windows_path(report), runs)
        return wait_report(report)


def keyboard_typing(prefix, runs):
    report = prefix / "pc-typing.txt"
    report.unlink(missing_ok=True)
    with PcScreen(SCREEN, name=f"benchpckbd{os.getpid()}") as screen:
        screen._spawn(["wine", "notepad"], "notepad")
        screen.wait_window(cls=NOTEPAD)
        screen.wait_focus(NOTEPAD_EDIT)
        screen.start_file(prefix / SHORTCUT)
        bottom = harness.parse_size(SCREEN)[1]
        keyboard = screen.wait_for(lambda: docked(screen, bottom), what="the keyboard docked at the bottom")
        screen.run(KEYBOARD_BENCH, "--notepad", harness.windows_path(report), runs)
        text = wait_report(report)
        text += f"the keyboard's window {keyboard[:4]}; the focus at the end on {screen.focus()}\n"
        return text


def docked(screen, bottom):
    """The keyboard's window when it is shown at the bottom of the screen, else None."""
    status, text = screen.probe("find", CLIENT_CLASS, "-", 0, check=False)
    fields = text.split()
    window = tuple(int(v) for v in fields[1:6]) if status == 0 else None
    return window if window and window[4] == 1 and window[3] == bottom else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--prefix", type=Path, required=True)
    parser.add_argument("--start-runs", type=int, default=9)
    parser.add_argument("--runs", type=int, default=30)
    args = parser.parse_args()
    install(args.prefix)
    status = 0
    for measure, runs in ((calculator_start, args.start_runs), (keyboard_typing, args.runs)):
        text = measure(args.prefix, runs)
        print(text, end="")
        status |= 0 if "done" in text else 1
    return status


if __name__ == "__main__":
    sys.exit(main())
