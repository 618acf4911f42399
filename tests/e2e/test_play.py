"""Playing beyond the buttons: problems set as a flurry of turns, turns taken back and made again."""
import pytest


# Each problem is shown as a flurry of turns, never a frozen window, until the title says it is
# set; how long that takes is bench/problems.sh's to measure. Every frame is counted as it is
# drawn, however slowly the test looks.
@pytest.mark.parametrize("button, level", [("ButtonRandom1", "easy"), ("ButtonRandom2", "medium"),
                                           ("ButtonRandom", "hard")])
def test_a_problem_is_set_as_a_flurry_of_turns(start_program, scenes, button, level):
    window = start_program()
    with window.drawings() as drawn:
        window.click(button)
        window.expect_title(scenes.title(stage="playing", level=level, count=0))
        problem = window.wait_for_rest()
    assert drawn.count >= 10, f"only {drawn.count} pictures were drawn while the problem was set"
    window.expect_consistent_cube(problem)


# Back at the solved cube, the corner says so until the next operation; with nothing to take
# back or make again the key does nothing.
def test_undo_and_redo_take_back_and_make_again(start_program):
    window = start_program()
    for key, turns, solved in [("8", "T", False), ("6", "TR", False), ("ctrl+z", "T", False),
                               ("ctrl+shift+z", "TR", False), ("ctrl+z", "T", False), ("ctrl+y", "TR", False),
                               ("ctrl+y", "TR", False), ("ctrl+z", "T", False), ("ctrl+z", "", True),
                               ("ctrl+z", "", True)]:
        window.key(key)
        window.expect_scene(turns, corner=solved)


def test_undo_and_redo_made_during_a_turn_wait_and_run_in_order(start_program):
    window = start_program()
    window.key("8")
    # During the top turn: the right face, taken back, the top taken back and made again, then
    # the front. In any other order, or run inside the turn, they leave another cube.
    for key in ["6", "ctrl+z", "ctrl+z", "ctrl+y", "5"]:
        window.key(key)
    window.expect_scene("TF")
