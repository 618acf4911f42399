#!/usr/bin/python3
"""Run on demand, not in CI: how steadily TesmarP shows the frames of its turns while its window is
dragged, and how far the window comes along meanwhile. In a private Xvfb, with no window manager
and under openbox, the program's solve of a problem 14 face turns from solved plays for some four
seconds while the pointer drags the window to and fro, two pixels across and one down every 10 ms;
a second connection reads the picture's pixels from the window itself, as fast as the X server
gives them, and notes when they change, the status corner left out. Between two changes lies at
least one frame: the longest gap between two changes, and the gaps' median, say how steadily the
frames came. A frame is due every refresh (16.7 ms at Xvfb's 60 Hz); reading the picture takes some
milliseconds, so a gap is measured that much coarse. How far the window came along before the
solve's last frame says whether it moved while the cube turned.

Usage: bench/frames-while-dragged.py [--program PATH] [--build-dir DIR] [--runs N]
(default build/TesmarP and the tools of build/, 3 runs each way)."""
import argparse
import json
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

import Xlib.display
from Xlib import X

REPOSITORY = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPOSITORY / "tests" / "e2e"))

from program import LONG_SOLVE_SCRAMBLE  # noqa: E402
from x11 import WindowManager, XServer  # noqa: E402

STEP = (2, 1)
STEPS_EACH_WAY = 40
STEP_SECONDS = 0.01


def picture_area(build):
    """The picture, and its status corner, in the window's coordinates, as the form places them."""
    places = json.loads(subprocess.run([build / "tests" / "tesmar_layout"], check=True, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL).stdout)
    return places["ImageTesmar"], places["StatusCorner"]


def window_of(server, pid, timeout=10):
    deadline = time.monotonic() + timeout
    while not (windows := server.windows_of(pid)):
        if time.monotonic() > deadline:
            raise RuntimeError("the program showed no window")
        time.sleep(0.02)
    return windows[0]


class Watch(threading.Thread):
    """Reads the picture below the status corner from the window, on a connection of its own,
    until stopped: the moments it was seen to change."""

    def __init__(self, display_name, window_id, picture, corner):
        super().__init__(daemon=True)
        self.display = Xlib.display.Display(display_name)
        self.window = self.display.create_resource_object("window", window_id)
        below = corner["y"] + corner["height"]
        self.area = (picture["x"], picture["y"] + below, picture["width"], picture["height"] - below)
        self.changes = []
        self.stopping = threading.Event()

    def run(self):
        last = None
        while not self.stopping.is_set():
            pixels = self.window.get_image(*self.area, X.ZPixmap, 0xFFFFFFFF).data
            if last is not None and pixels != last:
                self.changes.append(time.monotonic())
            last = pixels

    def stop(self):
        self.stopping.set()
        self.join()
        self.display.close()


def one_run(program, build, manager):
    server = XServer(1280, 1024, 24)
    openbox = WindowManager(server) if manager else None
    process = subprocess.Popen([program], env={"DISPLAY": server.name, "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"},
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = window_of(server, process.pid)
        server.focus(window)
        time.sleep(1)
        picture, corner = picture_area(build)
        server.offer_clipboard(LONG_SOLVE_SCRAMBLE)
        server.key("ctrl+v")
        # The problem's quick run, and the window at rest again.
        time.sleep(3)
        start = server.geometry(window)
        grip = (start.x + picture["x"] + 200, start.y + picture["y"] + 200)
        watch = Watch(server.name, window, picture, corner)
        watch.start()
        time.sleep(0.3)
        server.key("shift+h")
        time.sleep(0.3)
        server.move_pointer(*grip)
        server.press_button()
        # Where the window stood, and when, to and fro until the solve has surely ended.
        positions = []
        began = time.monotonic()
        while time.monotonic() - began < 6:
            for direction in (1, -1):
                for step in range(1, STEPS_EACH_WAY + 1):
                    offset = step if direction == 1 else STEPS_EACH_WAY - step
                    server.move_pointer(grip[0] + STEP[0] * offset, grip[1] + STEP[1] * offset)
                    time.sleep(STEP_SECONDS)
                    now = server.geometry(window)
                    positions.append((time.monotonic(), abs(now.x - start.x) + abs(now.y - start.y)))
        server.release_button()
        time.sleep(0.5)
        watch.stop()
        # The solve's frames, from its first change to its last: the drag's own moves change
        # nothing of the picture read from the window.
        gaps = [later - earlier for earlier, later in zip(watch.changes, watch.changes[1:])]
        moved = max((distance for moment, distance in positions if moment < watch.changes[-1]), default=0)
        return {"changes": len(watch.changes), "longest": max(gaps), "median": statistics.median(gaps), "moved": moved}
    finally:
        process.kill()
        process.wait()
        if openbox:
            openbox.stop()
        server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=str(REPOSITORY / "build" / "TesmarP"))
    parser.add_argument("--build-dir", default=str(REPOSITORY / "build"))
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()
    for manager in (False, True):
        for run in range(options.runs):
            got = one_run(options.program, Path(options.build_dir), manager)
            print(f"{'openbox' if manager else 'no window manager'}, run {run + 1}: {got['changes']} frames seen, "
                  f"longest gap {got['longest'] * 1000:.1f} ms, median {got['median'] * 1000:.1f} ms, "
                  f"the window up to {got['moved']} px from where it was while the cube turned (Manhattan)")


if __name__ == "__main__":
    main()
