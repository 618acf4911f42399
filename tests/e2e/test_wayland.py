"""The program on Wayland, natively, in a headless sway, as a Wayland session runs it."""
import subprocess
import time

import pytest

from pictures import save_comparison


def expect_scene(sway, area, scenes, turns, timeout, failures):
    """Within the time given, the picture comes to show the cube at rest after these turns.
    grim is too slow to see a rest come: a picture equal to the engine's is enough."""
    expected = scenes.picture(turns)
    deadline = time.monotonic() + timeout
    while (shot := sway.grab(*area)) != expected:
        if time.monotonic() > deadline:
            where = save_comparison(failures(), expected, shot)
            raise AssertionError(f"after {turns!r} the window differs from the engine's picture in "
                                 f"{shot.differing_pixels(expected)} pixels; pictures in {where}")
        time.sleep(0.2)


def test_runs_natively_named_by_its_desktop_entry_and_shows_the_engines_pictures(
        setup, sway, layout, scenes, failures):
    app_id = setup.desktop_entry.name.removesuffix(".desktop")
    assert setup.desktop_entry.exists(), f"no desktop entry at {setup.desktop_entry}"
    program = sway.start(setup.program, "program.log")
    deadline = time.monotonic() + 10
    while (window := sway.window_of(program.pid)) is None:
        if program.poll() is not None:
            pytest.fail(f"the program ended: {(sway.work / 'program.log').read_text()}")
        assert time.monotonic() < deadline, "no window appeared"
        time.sleep(0.1)
    window_app_id, (x, y, width, height) = window
    assert window_app_id == app_id, f"the window's app id is {window_app_id}, not {app_id}"
    form, picture = layout["FormTesmar"], layout["ImageTesmar"]
    assert (width, height) == (form.width, form.height), \
        f"the window is {width}x{height}, the form {form.width}x{form.height}"
    area = (x + picture.x, y + picture.y, picture.width, picture.height)

    expect_scene(sway, area, scenes, "", 10, failures)
    # One virtual keyboard for every key: a new one's first key may come before the program has
    # its key map. The pauses leave each turn time to be seen at rest.
    keys = sway.run("wtype", "-s", "1000", "6", "-s", "2000", "8", "-s", "2000", "x")
    try:
        expect_scene(sway, area, scenes, "R", 4, failures)
        expect_scene(sway, area, scenes, "RT", 4, failures)
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            pytest.fail("the program is still running 10 s after X")
        assert status == 0, f"exit status {status} after X: {(sway.work / 'program.log').read_text()}"
    finally:
        keys.kill()
        keys.wait()
        program.kill()
        program.wait()
