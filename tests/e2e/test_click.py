"""The cube turned by its own faces: a click on a face turns it as its button does, a press
marks the face it will turn, and the hint's face is marked on the cube; a drag from a face moves
the window (test_drag.py). Every point comes from the engine's map of the resting picture."""
import time

import pytest

import test_wayland as wayland
import waits
from pictures import save_comparison
from program import FACE_TURNS, FACELET_POINTS
from waits import Deadline

# How long a mark may take to show after the press that makes it.
MARK_TIMEOUT = 5
# How long a quick click holds the button down.
QUICK_HOLD = 0.04


def point(points, face, kind):
    return next((x, y) for shown, shown_kind, x, y in points if shown == face and shown_kind == kind)


def await_mark(window, expected, leaving_out=None):
    """The pixels changed once the picture shows a mark over the engine's picture, but for the
    area left out: {(x, y): colour seen}."""
    def seen(picture):
        return picture.without(leaving_out) if leaving_out else picture

    deadline = Deadline(MARK_TIMEOUT)
    while not (changed := seen(shot := window.shot()).changes(seen(expected))):
        if deadline.passed:
            window.keep({"unmarked": shot})
            raise AssertionError(f"no mark showed; {window.kept()}")
        window.pause(0.05)
    return changed


def expect_mark_of(window, changed, points, face):
    """The mark is of one colour, along the edge of this face: its outermost pixels are marked,
    the point inside it is not."""
    colours = set(changed.values())
    assert len(colours) == 1, f"the mark has {len(colours)} colours: {sorted(colours)[:5]}"
    for kind in ("top", "bottom", "left", "right"):
        assert point(points, face, kind) in changed, f"the {kind} of face {face} is not marked"
    assert point(points, face, "inner") not in changed, f"face {face} is marked inside"


@pytest.mark.screen(width=2560, height=1600)
@pytest.mark.parametrize("ratio", [1, 1.5, 2])
def test_a_click_inside_a_face_or_on_its_edge_turns_that_face(start_program, scenes, ratio):
    # Round by round, a point of each face, each round beginning one face further on, so that the
    # cube never comes back to solved, which the corner would tell.
    window = start_program(ratio=ratio)
    points = scenes.face_points(ratio)
    turns = ""
    for round_number, kind in enumerate(["inner", "top", "bottom", "left", "right"]):
        for face in [(face + round_number) % 6 for face in range(6)]:
            window.click_picture(*point(points, face, kind))
            turns += FACE_TURNS[face]
            window.expect_scene(turns)
    # The background beside the faces turns nothing: the next face's turn alone follows.
    for face, _, x, y in points:
        if face is None:
            window.click_picture(x, y)
    window.expect_scene(turns)
    window.click_picture(*point(points, 5, "inner"))
    window.expect_scene(turns + "F")


def test_clicks_during_a_turn_wait_their_turn_in_order_with_keys_and_buttons(start_program, scenes):
    window = start_program()
    points = scenes.face_points()
    window.key("6")
    window.click_picture(*point(points, 3, "inner"))
    window.key("5")
    window.click("ButtonYpm")
    window.click_picture(*point(points, 0, "inner"))
    window.expect_scene("RTFYL")


@pytest.mark.screen(width=2560, height=1600)
@pytest.mark.parametrize("ratio", [1, 1.5, 2])
def test_a_press_marks_its_face_until_the_pointer_leaves_and_nothing_is_marked_at_rest(
        start_program, xserver, scenes, ratio):
    window = start_program(ratio=ratio)
    points = scenes.face_points(ratio)
    expected = window.expected("")
    # The pointer resting over a face, no button held, changes nothing.
    xserver.move_pointer(*window.on_picture(*point(points, 0, "inner")))
    time.sleep(waits.seconds(0.5))
    assert window.shot() == expected, "the pointer over a face changed the picture"

    # From the left face's leftmost pixel to the background beside it and back, within a click.
    on, beside = point(points, 0, "left"), point(points, None, "beside")
    xserver.move_pointer(*window.on_picture(*on))
    xserver.press_button()
    expect_mark_of(window, await_mark(window, expected), points, 0)
    xserver.move_pointer(*window.on_picture(*beside))
    window.expect_scene("")
    xserver.move_pointer(*window.on_picture(*on))
    await_mark(window, expected)
    xserver.release_button()
    window.expect_scene("L")


@pytest.mark.parametrize("clicks, apart", [(2, 0.12), (3, 0.15), (6, 0.15)],
                         ids=["2 clicks 120 ms apart", "3 clicks 150 ms apart", "6 clicks 150 ms apart"])
def test_quick_clicks_on_a_face_each_turn_it(start_program, xserver, scenes, clicks, apart):
    # Qt tells the second press of a quick pair as a double click; the clicks come while the
    # first turn is still animating, and wait their turn.
    window = start_program()
    xserver.move_pointer(*window.on_picture(*point(scenes.face_points(), 1, "inner")))
    time.sleep(0.05)
    for _ in range(clicks):
        xserver.press_button()
        time.sleep(QUICK_HOLD)
        xserver.release_button()
        time.sleep(apart - QUICK_HOLD)
    window.expect_scene("R" * clicks)


def wait_for_windows(window, xserver, count):
    """Until the program shows this many windows: its own, and its menu while open."""
    deadline = Deadline(MARK_TIMEOUT)
    while len(xserver.windows_of(window.program.pid)) != count:
        assert not deadline.passed, f"the program never showed {count} windows"
        time.sleep(0.05)


def test_no_mark_stays_once_the_menu_has_taken_the_release(start_program, xserver, scenes):
    # With the left button held on a face, the right one opens the menu, which grabs the pointer:
    # both buttons are released there, and Esc closes the menu.
    window = start_program()
    points = scenes.face_points()
    face, beside = point(points, 0, "left"), point(points, None, "beside")
    xserver.move_pointer(*window.on_picture(*face))
    xserver.press_button()
    await_mark(window, window.expected(""))
    xserver.press_button(3)
    wait_for_windows(window, xserver, 2)
    xserver.release_button(3)
    xserver.release_button(1)
    xserver.key("Escape")
    wait_for_windows(window, xserver, 1)
    window.expect_scene("")
    # The release clicked nothing, and neither a move nor a turn brings the mark back.
    xserver.move_pointer(*window.on_picture(*beside))
    xserver.move_pointer(*window.on_picture(*face))
    window.expect_scene("")
    window.key("8")
    window.expect_scene("T")


@pytest.mark.screen(width=2560, height=1600)
@pytest.mark.parametrize("mark", ["press", "hint"])
def test_a_mark_is_as_wide_in_logical_pixels_at_any_ratio(start_program, scenes, xserver, mark):
    # Across the row through the middle of the marked face, whose two sides there are upright:
    # at a device pixel ratio of 2 the band along each is twice as many device pixels wide as at 1.
    widths = {}
    for ratio in (1, 2):
        window = start_program(ratio=ratio)
        points = scenes.face_points(ratio)
        if mark == "press":
            face = 1
            xserver.move_pointer(*window.on_picture(*point(points, face, "inner")))
            xserver.press_button()
            changed = await_mark(window, window.expected(""))
            xserver.release_button()
        else:
            # After a lone R the hint begins with R or L.
            window.key("6")
            window.expect_scene("R")
            window.key("h")
            changed = await_mark(window, window.expected("R"), window.status_corner.in_device_pixels(ratio))
            face = next(face for face in (0, 1) if point(points, face, "top") in changed)
        _, row = point(points, face, "inner")
        widths[ratio] = sum(1 for _, y in changed if y == row)
        window.key("x")
        assert window.program.wait_for_exit("X") == 0
    assert widths[1] > 2 and widths[2] == 2 * widths[1], \
        f"the {mark}'s mark is {widths[1]} device pixels across at ratio 1 and {widths[2]} at 2"


def test_the_hint_marks_its_face_on_the_cube_and_a_click_there_plays_it(start_program, scenes):
    window = start_program()
    points = scenes.face_points()
    window.key("6", "8")
    window.expect_scene("RT")
    window.key("h")
    titles = {scenes.title(left=6, face=face): face for face in "RTF"}
    hinted = titles[window.expect_title(list(titles))]
    face = FACE_TURNS.index(hinted)
    expect_mark_of(window, await_mark(window, window.expected("RT"), window.status_corner), points, face)
    window.click_picture(*point(points, face, "inner"))
    window.expect_scene("RT" + hinted)


@pytest.mark.parametrize("language, environment", [
    pytest.param("ja", {}, id="japanese"),
    pytest.param("en", {"LANGUAGE": "en"}, id="english"),
])
def test_a_click_on_a_letter_turns_its_face(start_program, scenes, language, environment):
    window = start_program(**environment)
    window.key("c")
    window.expect_scene("", letters=language)
    # A pixel of a letter on each face: where the lettered picture differs from the plain one,
    # on that face's colour.
    plain, lettered = scenes.picture(""), scenes.picture("", letters=language)
    colours = [plain.pixel(x, y) for x, y in FACELET_POINTS[::4]]
    letters = {}
    for x, y in lettered.changes(plain):
        letters.setdefault(colours.index(plain.pixel(x, y)), (x, y))
    assert sorted(letters) == list(range(6)), f"letters found on faces {sorted(letters)}"
    turns = ""
    for face, (x, y) in sorted(letters.items()):
        window.click_picture(x, y)
        turns += FACE_TURNS[face]
        window.expect_scene(turns, letters=language)


@pytest.mark.output(scale=2)
def test_on_wayland_at_scale_2_the_hints_mark_lies_along_its_face(setup, sway, layout, scenes, failures):
    # No pointer can be moved in a headless sway; the hint's mark is drawn as the press's is.
    program, _, window_rect = wayland.start(setup, sway)
    area = wayland.picture_area(layout, window_rect)
    wayland.expect_scene(sway, area, scenes, "", 10, failures, ratio=2)
    keys = wayland.typed(sway, 1, "6", 3, "8", 3, "h")
    try:
        wayland.expect_scene(sway, area, scenes, "RT", 10, failures, ratio=2)
        corner = layout["StatusCorner"].moved(-layout["ImageTesmar"].x, -layout["ImageTesmar"].y).in_device_pixels(2)
        points = scenes.face_points(2)
        deadline = Deadline(10)
        while True:
            shot = sway.grab(*area)
            expected = scenes.picture("RT", 2).crop(shot.width, shot.height)
            changed = shot.without(corner).changes(expected.without(corner))
            marked = [face for face in (1, 3, 5)
                      if all(point(points, face, kind) in changed for kind in ("top", "bottom", "left", "right"))]
            if changed and len(marked) == 1:
                break
            if deadline.passed:
                where = save_comparison(failures(), expected, shot)
                raise AssertionError(f"no face's edge is marked after H; pictures in {where}")
            time.sleep(0.2)
        assert len(set(changed.values())) == 1, f"the mark has {len(set(changed.values()))} colours"
        assert point(points, marked[0], "inner") not in changed, "the hinted face is marked inside"
    finally:
        keys.kill()
        keys.wait()
        program.kill()
        program.wait()
