"""Playing beyond the buttons: problems set quickly, turns taken back and made again."""
import pytest


# Each problem lasts about one and a half seconds on the screen, shown as a flurry of turns,
# never a frozen window; before, they took 5 to 15 s at 60 Hz. The bound leaves room for a
# busy machine, but not for the sanitizers, which slow the program several times over: there
# the flurry is checked, not its length.
@pytest.mark.parametrize("button", ["ButtonRandom1", "ButtonRandom2", "ButtonRandom"])
def test_a_problem_is_set_in_about_a_second_and_a_half(setup, start_program, button):
    window = start_program()
    window.click(button)
    seconds, changes = window.watch_until_rest()
    print(f"{button}: at rest {seconds:.2f} s after the click, {changes} pictures seen on the way")
    if not setup.sanitized:
        assert seconds <= 3.5, f"the problem took {seconds:.2f} s to set"
    assert changes >= 10, f"only {changes} pictures were seen while the problem was set"
    window.expect_consistent_cube(window.wait_for_rest())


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
