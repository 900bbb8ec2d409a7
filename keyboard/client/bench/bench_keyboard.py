"""Runs ZendraBench.exe on a device: the input panel host with the keyboard installed
from the build tree and registered beside the test input method. Prints the report
(also kept as <device folder>/zendra-bench-<size>.txt).

Usage: bench_keyboard.py [--runs N] [SIZE ...]   (default sizes 480x640 and 240x320)
"""

import argparse
import os
import sys
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tests" / "e2e"))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402

BENCH_EXE = "keyboard/client/bench/ZendraBench.exe"
REPORT_TIMEOUT = 900  # seconds


def run(size, runs):
    device = harness.Device(size, host=False, name=f"kbdbench{os.getpid()}")
    report = device.work / f"zendra-bench-{size}.txt"
    report.unlink(missing_ok=True)
    device.start()
    try:
        install = kd.make_installation(device)
        kd.store_settings(device, install, {"Keyboard size": kd.fitting_size(device), "Produce key at down or up": 1})
        kd.start_panel(device, edit_target=False)
        device.probe("setim", kd.ZENDRA_IM)
        # The desktop's explorer returns at once; the report's last line tells the end.
        device.run(BENCH_EXE, harness.windows_path(report), kd.ZENDRA_IM, kd.TEST_IM, runs)
        deadline = time.time() + REPORT_TIMEOUT
        while time.time() < deadline:
            if report.exists() and report.read_text(errors="replace").rstrip().endswith("done"):
                break
            time.sleep(0.5)
        text = report.read_text(errors="replace") if report.exists() else "(no report)\n"
        print(text, end="")
        return 0 if text.rstrip().endswith("done") else 1
    finally:
        kd.unregister(device)
        device.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("sizes", nargs="*", default=["480x640", "240x320"])
    args = parser.parse_args()
    status = 0
    for size in args.sizes:
        status |= run(size, args.runs)
    return status


if __name__ == "__main__":
    sys.exit(main())
