"""Moving the window, which has no title bar, by dragging it anywhere but on a button: by
hand without a window manager, through the window manager with one."""
import time

import pytest

import waits
from waits import Deadline
from program import LONG_SOLVE_PROBLEM, LONG_SOLVE_SCRAMBLE, scene_letters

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


def drag(window, xserver, grip, wait=False, moved=lambda: None):
    """Presses at the grip, a point inside the window, and drags it STEPS steps of STEP as a hand
    does; with wait, the hand pauses at the step the window first follows until it has come along,
    and then calls moved. Gives where the window stood before and where it rests after."""
    before = window.position()
    x, y = grip
    xserver.move_pointer(before[0] + x, before[1] + y)
    xserver.press_button()
    for step in range(1, STEPS + 1):
        xserver.move_pointer(before[0] + x + STEP[0] * step, before[1] + y + STEP[1] * step)
        time.sleep(0.01)
        # A hand pauses until it sees the window come along; a window manager handed steps that a
        # loaded program read before its window had moved starts the move that far off.
        if wait and step == FIRST_MOVING_STEP:
            wait_until_moved(window, before)
            moved()
    xserver.release_button()
    return before, resting_position(window)


def expect_dragged(before, after, manager, what):
    """The window went as far as the pointer, or within a few pixels under a window manager."""
    moved = (after[0] - before[0], after[1] - before[1])
    wanted = (STEP[0] * STEPS, STEP[1] * STEPS)
    slack = 4 if manager else 0
    assert all(abs(got - want) <= slack for got, want in zip(moved, wanted)), \
        f"a drag {what} went from {before} to {after}, not by {wanted} ({manager})"


@pytest.fixture(params=[None, "openbox"])
def manager(request):
    """No window manager, or openbox, on the test's X server: its name."""
    if request.param:
        request.getfixturevalue("window_manager")
    return request.param


def test_dragging_the_window_moves_it_and_a_click_does_not(start_program, xserver, layout, scenes, manager):
    window = start_program()
    start = window.position()
    for x, y in grips(layout):
        xserver.click(start[0] + x, start[1] + y)
    time.sleep(waits.seconds(0.3))
    assert window.position() == start, f"a click moved the window from {start} to {window.position()} ({manager})"
    window.expect_scene("")

    for grip in [*grips(layout), face_grip(layout, scenes)]:
        before, after = drag(window, xserver, grip, wait=bool(manager))
        expect_dragged(before, after, manager, f"from {grip}")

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


def test_a_drag_during_the_programs_solve_moves_the_window_at_once(start_program, xserver, layout, scenes, manager):
    # The window lives while the cube turns: it comes along with the pointer before the solve has
    # ended, and the solve still ends on the solved cube.
    window = start_program()
    xserver.offer_clipboard(LONG_SOLVE_SCRAMBLE)
    window.key("ctrl+v")
    window.expect_scene(LONG_SOLVE_PROBLEM, corner=True)
    solution = scene_letters(scenes.review(LONG_SOLVE_PROBLEM, "").solution)
    window.solve()
    titles = []
    before, after = drag(window, xserver, grips(layout)[0], wait=True, moved=lambda: titles.append(window.title()))
    expect_dragged(before, after, manager, "during the solve")
    window.expect_scene(LONG_SOLVE_PROBLEM + solution, corner=True)
    window.expect_solved_cube(window.shot())
    # The title tells the solve's end only once it has ended.
    assert titles != [window.title()], f"the window moved only once the solve had ended ({manager})"
