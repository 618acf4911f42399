"""A display, a D-Bus session and the program, each of the test's own: the few fixtures the
screen reader's test needs, kept apart so that shared ones can take their place.

The program is the file TESMAR_PROGRAM names.
"""
import os
import shutil
import subprocess
import tempfile
import time

import pytest


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@pytest.fixture(scope="module")
def display():
    """A private Xvfb; its DISPLAY."""
    reader, writer = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                               "-noreset"], pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writer)
    with os.fdopen(reader) as numbers:
        number = numbers.readline().strip()
    try:
        if not number:
            pytest.fail("Xvfb did not start")
        yield f":{number}"
    finally:
        stop(server)


@pytest.fixture(scope="module")
def session_bus(display, tmp_path_factory):
    """A D-Bus session of its own on the display, whose accessibility bus keeps its socket in a
    runtime folder of its own; the environment that reaches them."""
    # Socket paths must stay short, so the runtime folder is not under the test's own.
    runtime = tempfile.mkdtemp(prefix="tesmar-runtime-")
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "XDG_RUNTIME_DIR": runtime}
    with (tmp_path_factory.mktemp("dbus") / "stderr").open("w") as errors:
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--address=unix:path={runtime}/bus",
                                   "--print-address=1"], env=environment, stdout=subprocess.PIPE, stderr=errors,
                                  text=True)
    try:
        address = daemon.stdout.readline().strip()
        if not address:
            pytest.fail("dbus-daemon did not start")
        yield {**environment, "DBUS_SESSION_BUS_ADDRESS": address}
    finally:
        stop(daemon)
        shutil.rmtree(runtime, ignore_errors=True)


class Program:
    """The running program, and the keyboard that reaches it."""

    def __init__(self, process, environment):
        self.process = process
        self.environment = environment

    def keys(self, *keys):
        """Types the keys, a tenth of a second apart, as a person would on the keyboard."""
        subprocess.run(["xdotool", "key", "--delay", "100", *keys], env=self.environment, check=True)


def window_of(process, environment, timeout=20):
    """The program's window, once it shows."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            pytest.fail(f"the program exited with status {process.returncode}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^TesmarP$"], env=environment,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    pytest.fail("no window appeared")


@pytest.fixture
def program(session_bus, tmp_path):
    """The program, started afresh, its window given the keyboard focus as a window manager
    would give it."""
    with (tmp_path / "stderr").open("w") as errors:
        process = subprocess.Popen([os.environ["TESMAR_PROGRAM"]], env=session_bus, stdout=subprocess.DEVNULL,
                                   stderr=errors)
    try:
        window = window_of(process, session_bus)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=session_bus, check=True)
        yield Program(process, session_bus)
    finally:
        stop(process)
