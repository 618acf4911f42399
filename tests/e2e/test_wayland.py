"""The program on Wayland, natively, in a headless sway, as a Wayland session runs it."""
import os
import re
import subprocess
import time

import pytest

import waits
from pictures import save_comparison
from waits import Deadline
from wayland import join_options, split_options


def expect_scene(sway, area, scenes, turns, timeout, failures, ratio=1, corner=None):
    """Within the time given, the picture comes to show the cube at rest after these turns, but
    for the status corner given, which is left out. grim is too slow to see a rest come: a
    picture equal to the engine's is enough."""
    def left_out(picture):
        return picture.without(corner) if corner else picture

    deadline = Deadline(timeout)
    while left_out(shot := sway.grab(*area)) != left_out(
            expected := scenes.picture(turns, ratio).crop(shot.width, shot.height)):
        if deadline.passed:
            where = save_comparison(failures(), expected, shot)
            raise AssertionError(f"after {turns!r} the window differs from the engine's picture in "
                                 f"{shot.differing_pixels(expected)} pixels; pictures in {where}")
        time.sleep(0.2)


def start(setup, sway, through=()):
    """The program started in the session, through the command given if any, once it has a
    window: the process, the window's app id and where its contents lie on the output, in
    logical pixels."""
    program = sway.start(setup.program, "program.log", through)
    deadline = Deadline(10)
    while (window := sway.window_of(program.pid)) is None:
        if program.poll() is not None:
            pytest.fail(f"the program ended: {(sway.work / 'program.log').read_text()}")
        assert not deadline.passed, "no window appeared"
        time.sleep(0.1)
    return program, *window


def picture_area(layout, window_rect):
    """Where the picture lies on the output, in logical pixels, with the window's size checked."""
    x, y, width, height = window_rect
    form, picture = layout["FormTesmar"], layout["ImageTesmar"]
    assert (width, height) == (form.width, form.height), \
        f"the window is {width}x{height}, the form {form.width}x{form.height}"
    return x + picture.x, y + picture.y, picture.width, picture.height


def typed(sway, *keys_and_pauses):
    """Types the keys, each string a key and each number a pause of that many seconds before the
    next, as long as the ordinary build needs them (waits.py); gives wtype's process. One virtual
    keyboard for every key: a new one's first key may come before the program has its key map,
    which the first pause leaves it time to take."""
    arguments = []
    for step in keys_and_pauses:
        arguments += ["-s", str(round(waits.seconds(step) * 1000))] if isinstance(step, (int, float)) else [step]
    return sway.run("wtype", *arguments)


def play_and_quit(sway, program, area, scenes, failures, ratio=1, rest=2):
    """6, 8 and X typed, the given seconds apart: two turns seen at rest, then the exit."""
    # The pauses leave each turn time to be seen at rest.
    keys = typed(sway, 1, "6", rest, "8", rest, "x")
    try:
        expect_scene(sway, area, scenes, "R", rest + 2, failures, ratio)
        expect_scene(sway, area, scenes, "RT", rest + 2, failures, ratio)
        try:
            status = program.wait(waits.seconds(10))
        except subprocess.TimeoutExpired:
            pytest.fail(f"the program is still running {waits.seconds(10):g} s after X")
        assert status == 0, f"exit status {status} after X: {(sway.work / 'program.log').read_text()}"
    finally:
        keys.kill()
        keys.wait()
        program.kill()
        program.wait()


def test_runs_natively_named_by_its_desktop_entry_and_shows_the_engines_pictures(
        setup, sway, layout, scenes, failures):
    app_id = setup.desktop_entry.name.removesuffix(".desktop")
    assert setup.desktop_entry.exists(), f"no desktop entry at {setup.desktop_entry}"
    program, window_app_id, window_rect = start(setup, sway)
    assert window_app_id == app_id, f"the window's app id is {window_app_id}, not {app_id}"
    area = picture_area(layout, window_rect)
    expect_scene(sway, area, scenes, "", 10, failures)
    play_and_quit(sway, program, area, scenes, failures)


@pytest.mark.output(scale=2)
def test_on_an_output_of_scale_2_draws_the_picture_in_device_pixels(setup, sway, layout, scenes, failures):
    # The window keeps its size in logical pixels; grim reads the output's device pixels, which
    # must be the engine's picture at ratio 2, not the picture at ratio 1 doubled. Screenshots of
    # four times the pixels take longer, so each turn is left longer at rest.
    program, _, window_rect = start(setup, sway)
    area = picture_area(layout, window_rect)
    expect_scene(sway, area, scenes, "", 10, failures, ratio=2)
    play_and_quit(sway, program, area, scenes, failures, ratio=2, rest=4)


def test_the_clipboard_takes_a_scramble_and_gives_the_turns_made(setup, sway, layout, scenes, failures):
    program, _, window_rect = start(setup, sway)
    area = picture_area(layout, window_rect)
    expect_scene(sway, area, scenes, "", 10, failures)
    subprocess.run([*sway.client, "wl-copy", "R U2 F' x"], check=True, timeout=waits.seconds(10))
    keys = typed(sway, 1, "-M", "ctrl", "v", "-m", "ctrl", 3, "6", 2, "-M", "ctrl", "c", "-m", "ctrl")
    corner = layout["StatusCorner"].moved(-layout["ImageTesmar"].x, -layout["ImageTesmar"].y)
    try:
        expect_scene(sway, area, scenes, "RTTFFFX", 6, failures, corner=corner)
        expect_scene(sway, area, scenes, "RTTFFFXR", 6, failures, corner=corner)
        deadline = Deadline(6)
        while (copied := subprocess.run([*sway.client, "wl-paste", "--no-newline"], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, timeout=waits.seconds(10)).stdout) != "R":
            assert not deadline.passed, f"the clipboard holds {copied!r}, not the turn made"
            time.sleep(0.2)
    finally:
        keys.kill()
        keys.wait()
        program.kill()
        program.wait()


def test_ends_without_closing_its_connection_to_the_compositor(setup, sway, layout, scenes, failures):
    # Qt 6.4 can deadlock as it closes the connection at exit, and did about one exit in three on
    # a loaded machine: the program must end without closing it, whatever the load. strace,
    # kept out of the program's way as a grandchild of its own (-D), sees the connection made
    # and whether it is closed before the process ends.
    trace = sway.home / "exit.trace"
    tracer = ["strace", "-D", "-f", "-qq", "-o", str(trace), "-e", "trace=connect,close,exit_group"]
    if setup.sanitized:
        # LeakSanitizer cannot stop a traced process to look for leaks.
        options = {**split_options(os.environ.get("ASAN_OPTIONS", "")), "detect_leaks": "0"}
        tracer = ["env", f"ASAN_OPTIONS={join_options(options)}", *tracer]
    program, _, window_rect = start(setup, sway, tracer)
    area = picture_area(layout, window_rect)
    expect_scene(sway, area, scenes, "", 10, failures)
    play_and_quit(sway, program, area, scenes, failures)
    # strace, out of the program's way, may write the end a moment after the program has ended.
    deadline = Deadline(5)
    while "exit_group(" not in (calls := trace.read_text()) and not deadline.passed:
        time.sleep(0.05)
    # The last connection is Qt's: the program first makes sure that a compositor answers.
    connections = list(re.finditer(r'connect\((\d+), \{sa_family=AF_UNIX, sun_path="[^"]*/wayland-\d+"\}, \d+\) = 0',
                                   calls))
    assert connections, f"no connection to the compositor was traced:\n{calls}"
    connected = connections[-1]
    ending = calls[connected.end():]
    assert not re.search(rf"\bclose\({connected.group(1)}\b", ending), \
        "the program closed its connection to the compositor as it ended"
    assert "exit_group(0)" in ending, f"the program did not end with status 0:\n{ending}"
