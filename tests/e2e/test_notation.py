"""Standard notation through the desktop's clipboard, as another program puts it there and
takes it: a scramble pasted sets its problem, a text that is none changes nothing and says what
and where, the turns and the problem copied read back. And the solve that plays itself."""
import time

import pytest

from waits import Deadline

SCRAMBLE = "R U2 F' x"
# The same in the scene dumper's letters, each a clockwise quarter turn: U is our top, T.
SCRAMBLED = "RTTFFFX"


def expect_clipboard(xserver, changed_from, timeout=5):
    """The clipboard's text once the program has put something else there."""
    deadline = Deadline(timeout)
    while (text := xserver.clipboard()) == changed_from:
        assert not deadline.passed, f"the clipboard still holds {changed_from!r}"
        time.sleep(0.05)
    return text


def test_a_scramble_pasted_sets_its_problem_and_what_is_copied_reads_back(start_program, xserver, scenes):
    window = start_program()
    xserver.offer_clipboard(SCRAMBLE)
    window.key("ctrl+v")
    window.expect_scene(SCRAMBLED, corner=True)
    window.expect_title(scenes.title(stage="playing", level="given", count=0))
    window.key("6", "8")
    window.expect_scene(SCRAMBLED + "RT", corner=True)
    window.key("ctrl+c")
    assert expect_clipboard(xserver, SCRAMBLE) == "R U"
    window.key("ctrl+shift+c")
    problem = expect_clipboard(xserver, "R U")
    # Pasted again, the problem copied is the problem's cube; the turns copied, played on it,
    # leave the cube as it stood.
    window.key("0")
    window.expect_scene("")
    xserver.offer_clipboard(problem)
    window.key("ctrl+v")
    window.expect_scene(SCRAMBLED, corner=True)
    xserver.offer_clipboard("R U")
    window.key("ctrl+v")
    window.expect_scene("RT", corner=True)


@pytest.mark.parametrize("text, position, character", [
    pytest.param("R U M", 5, "M", id="slice"),
    pytest.param("F Rw", 4, "w", id="wide"),
    pytest.param("R Q", 3, "Q", id="unknown-letter"),
    pytest.param("R\u3000立方体", 3, "立", id="not-ascii"),
    # Good notation that sets no problem: the cube ends solved, whichever way it faces.
    pytest.param("x", None, None, id="whole-cube"),
    pytest.param("R R'", None, None, id="undone"),
])
def test_anything_else_changes_nothing_and_says_what_and_where(start_accessible, xserver, scenes, text, position,
                                                               character):
    window, application = start_accessible()
    window.key("6")
    window.expect_scene("R")
    # The turn's words, which a loaded machine may speak late, come first.
    application.announcement_after(0)
    why = {"refused": f"{position}:{character}"} if position else {"stays": 1}
    refusal, title = scenes.status(**why), scenes.title(**why)
    xserver.offer_clipboard(text)
    window.key("ctrl+v")
    assert application.announcement_after(1) == refusal
    window.expect_title(title)
    window.expect_scene("R", corner=True)
    # Nothing was lost: the turn is still there to take back, and the next operation clears it.
    window.key("ctrl+z")
    window.expect_scene("", corner=True)
    window.expect_title(scenes.title(again=1))


@pytest.mark.parametrize("text, refusal", [
    pytest.param("   ", {"empty": 1}, id="empty"),
    # A thousand moves and more, and far more than its 2,000 characters are ever read.
    pytest.param("R " * 1000 + "U" * 100_000, {"long": 2001}, id="too-long"),
])
def test_an_empty_or_overlong_text_is_refused(start_program, xserver, scenes, text, refusal):
    window = start_program()
    xserver.offer_clipboard(text)
    window.key("ctrl+v")
    window.expect_title(scenes.title(**refusal))
    window.expect_scene("", corner=True)


def test_the_solve_plays_a_shortest_solution_to_its_end(start_program, scenes):
    # A right turn and a top turn are six clockwise face turns from solved.
    window = start_program()
    window.key("6", "8")
    window.expect_scene("RT")
    with window.drawings() as drawn:
        window.key("shift+h")
        window.expect_title(scenes.title(helped=6))
        window.expect_solved_cube(window.wait_for_rest())
    # Six turns animated in full show more frames than a problem's flurry of them would, 18 a
    # turn against 3; every frame is counted as it is drawn, however slowly the test looks.
    window.expect_animated(drawn, turns=6)
