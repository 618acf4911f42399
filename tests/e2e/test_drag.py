"""Moving the window, which has no title bar, by dragging it anywhere but on a button: by
hand without a window manager, through the window manager with one."""
import time

import pytest

import waits
from waits import Deadline

# How far each drag goes, in as many small steps as a hand makes: a window manager that takes
# over the move may miss the step or two before its grab.
STEPS = 30
STEP = (2, 1)
# The step that goes Qt's start-drag distance (10 pixels, Manhattan) from the press, where the
# window first follows the pointer.
FIRST_MOVING_STEP = -(-10 // sum(STEP))


def grips(layout):
    """Points inside the window that are no button: on the picture, on a label, and on the
    panel between two buttons."""
    picture, label, left, right = (layout[name] for name in ("ImageTesmar", "LabelHaichi", "ButtonZp", "ButtonZm"))
    return [(picture.x + 200, picture.y + 100), label.centre,
            ((left.x + left.width + right.x) // 2, left.y + left.height // 2)]


def face_grip(layout, scenes):
    """A point inside the front face of the cube, where a click would turn it: a drag from there
    moves the window all the same, and turns nothing."""
    picture = layout["ImageTesmar"]
    x, y = next((x, y) for face, kind, x, y in scenes.face_points() if face == 5 and kind == "inner")
    return picture.x + x, picture.y + y


def wait_until_moved(window, position, timeout=10):
    deadline = Deadline(timeout)
    while window.position() == position:
        if deadline.passed:
            raise AssertionError(f"the window stayed at {position} through the start of a drag")
        time.sleep(0.01)


def resting_position(window):
    """Where the window stands once it has stopped moving."""
    position, since = window.position(), time.monotonic()
    while time.monotonic() - since < waits.seconds(0.2):
        time.sleep(0.05)
        if (latest := window.position()) != position:
            position, since = latest, time.monotonic()
    return position


@pytest.mark.parametrize("manager", [None, "openbox"])
def test_dragging_the_window_moves_it_and_a_click_does_not(request, start_program, xserver, layout, scenes,
                                                           manager):
    if manager:
        request.getfixturevalue("window_manager")
    window = start_program()
    start = window.position()
    for x, y in grips(layout):
        xserver.click(start[0] + x, start[1] + y)
    time.sleep(waits.seconds(0.3))
    assert window.position() == start, f"a click moved the window from {start} to {window.position()} ({manager})"
    window.expect_scene("")

    slack = 4 if manager else 0
    for x, y in [*grips(layout), face_grip(layout, scenes)]:
        before = window.position()
        xserver.move_pointer(before[0] + x, before[1] + y)
        xserver.press_button()
        for step in range(1, STEPS + 1):
            xserver.move_pointer(before[0] + x + STEP[0] * step, before[1] + y + STEP[1] * step)
            time.sleep(0.01)
            # A hand pauses until it sees the window come along; a window manager handed steps
            # that a loaded program read before its window had moved starts the move that far off.
            if manager and step == FIRST_MOVING_STEP:
                wait_until_moved(window, before)
        xserver.release_button()
        after = resting_position(window)
        moved = (after[0] - before[0], after[1] - before[1])
        wanted = (STEP[0] * STEPS, STEP[1] * STEPS)
        assert all(abs(got - want) <= slack for got, want in zip(moved, wanted)), \
            f"a drag from {x},{y} went from {before} to {after}, not by {wanted} ({manager})"

    # A drag that starts on a button neither moves the window nor turns the cube.
    before = window.position()
    window.point_at("ButtonXp")
    xserver.press_button()
    centre = window.control("ButtonXp").centre
    xserver.move_pointer(centre[0] + 30, centre[1] + 200)
    xserver.release_button()
    time.sleep(waits.seconds(0.3))
    assert window.position() == before, f"a drag from a button moved the window ({manager})"
    window.expect_scene("")
    window.key("x")
    assert window.program.wait_for_exit("X") == 0
