"""Where there is no display to run on, and the check that finds out."""
import subprocess
from pathlib import Path

import pytest

from program import sanitizer_settings


def unused_display():
    """An X display number that no server serves."""
    number = 1000
    while Path(f"/tmp/.X11-unix/X{number}").exists() or Path(f"/tmp/.X{number}-lock").exists():
        number += 1
    return f":{number}"


@pytest.mark.parametrize("changes", [
    {"DISPLAY": ""},
    {"DISPLAY": unused_display()},
    {"DISPLAY": "", "WAYLAND_DISPLAY": "wayland-9"},
    {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-9"},
    {"QT_QPA_PLATFORM": "wayland"},
    {"QT_QPA_PLATFORM": "xcb", "DISPLAY": unused_display(), "WAYLAND_DISPLAY": "wayland-9"},
    {"QT_QPA_PLATFORM": "no-such-platform"},
], ids=lambda changes: " ".join(f"{name}={value}" for name, value in changes.items()))
def test_without_a_display_says_so_in_one_line(run_program, xserver, runtime_dir, changes):
    # No X server, a Wayland socket nobody listens on, a forced platform that is not there: one
    # line and status 1 each time, never Qt's abort; where a change leaves DISPLAY alone, an X
    # server is there to fall back on, and must not be.
    (runtime_dir / "wayland-9").touch()
    program = run_program(**{"DISPLAY": xserver.name, **changes})
    program.expect_one_line_and_exit(f"starting with {changes}", 1, [])


@pytest.mark.screen(width=320, height=240, reset=True)
def test_the_display_probe_leaves_a_resetting_server_usable(setup, xserver):
    # The probe's own tests, against a server that resets whenever its last client leaves, as a
    # bare Xvfb does.
    if setup.installed:
        pytest.skip("the probe's tests are built, not installed")
    probe_tests = setup.tool("tesmar_display_tests")
    environment = {"DISPLAY": xserver.name, "PATH": "/usr/bin:/bin", **sanitizer_settings()}
    result = subprocess.run([probe_tests], env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    assert result.returncode == 0, f"the display probe's tests failed:\n{result.stdout}"
