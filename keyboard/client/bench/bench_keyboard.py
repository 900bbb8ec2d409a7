"""Runs ZendraBench.exe on a device: the input panel host with the keyboard installed
from the build tree and registered beside the test input method. Prints the report
(also kept as <device folder>/zendra-bench-<size>.txt).

Usage: bench_keyboard.py [--runs N] [SIZE ...]   (default sizes 480x640 and 240x320)
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tests" / "e2e"))
import harness  # noqa: E402

ZENDRA_IM = "{95BDB641-772F-11D2-AC6B-204C4F4F5020}"
TEST_IM = "{6D1E5A40-2C1B-4E8F-9A43-7B1C0E2F5A11}"
SERVER_DLL = "keyboard/server/ZendraServer.dll"
TEST_DLL = "tests/e2e/TestInputMethod.dll"
CLIENT_EXE = "keyboard/client/ZendraClient.exe"
BENCH_EXE = "keyboard/client/bench/ZendraBench.exe"
PRODUCT_KEY = r"HKCU\Software\Durnwell Solutions\Zendra"
OPTIONS_KEY = PRODUCT_KEY + r"\Options"
REPORT_TIMEOUT = 900  # seconds


def keyboard_size(width):
    """The largest keyboard that fits the screen's width: 480, 322 and 240 pixels wide."""
    return 3 if width >= 480 else 2 if width >= 322 else 1


def reg(device, *args):
    subprocess.run(["wine", "reg"] + list(args), env=device.env, check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def install(device):
    folder = device.work / "install"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    shutil.copy(device.build / CLIENT_EXE, folder)
    shutil.copytree(device.build / "resources/zendra-bitmaps/Zendra bitmaps", folder / "Zendra bitmaps")
    shutil.copytree(SOURCE / "keyboard/common/slidefiles", folder / "Zendra slidefiles")
    reg(device, "add", PRODUCT_KEY, "/v", "Installation directory", "/t", "REG_SZ",
        "/d", harness.windows_path(folder), "/f")
    for name, value in (("Keyboard size", keyboard_size(device.width)), ("Produce key at down or up", 1)):
        reg(device, "add", OPTIONS_KEY, "/v", name, "/t", "REG_DWORD", "/d", str(value), "/f")


def run(size, runs):
    device = harness.Device(size, host=False, name=f"kbdbench{os.getpid()}")
    report = device.work / f"zendra-bench-{size}.txt"
    report.unlink(missing_ok=True)
    device.start()
    try:
        install(device)
        device.probe("register", ZENDRA_IM, "Zendra", harness.windows_path(device.build / SERVER_DLL))
        device.probe("register", TEST_IM, "Test Input Method", harness.windows_path(device.build / TEST_DLL))
        device.probe("setim", TEST_IM, check=False)
        device.run(harness.HOST_EXE, "--show")
        device.wait_window(cls="InputPanel")
        device.probe("setim", ZENDRA_IM)
        # The desktop's explorer returns at once; the report's last line tells the end.
        device.run(BENCH_EXE, harness.windows_path(report), ZENDRA_IM, TEST_IM, runs)
        deadline = time.time() + REPORT_TIMEOUT
        while time.time() < deadline:
            if report.exists() and report.read_text(errors="replace").rstrip().endswith("done"):
                break
            time.sleep(0.5)
        text = report.read_text(errors="replace") if report.exists() else "(no report)\n"
        print(text, end="")
        return 0 if text.rstrip().endswith("done") else 1
    finally:
        device.probe("unregister", ZENDRA_IM, check=False)
        device.probe("unregister", TEST_IM, check=False)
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
