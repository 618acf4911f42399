"""Turns, resets and problems, by key and by click, one after another and queued."""
import time

from program import LONG_SOLVE_PROBLEM, LONG_SOLVE_SCRAMBLE, MIXED_INPUT_SCENE, scene_letters


def test_keys_and_clicks_turn_the_cube(start_program):
    window = start_program()
    window.key("8")
    window.expect_scene("T")
    window.click("ButtonXp")
    window.expect_scene("TR")
    window.key("alt+5")
    window.expect_scene("TRF")
    window.key("KP_Add")
    window.expect_scene("TRFY")
    window.key("0")
    window.expect_scene("")


def test_input_made_during_a_turn_waits_for_it_and_runs_in_order(start_program):
    window = start_program()
    window.key("8")
    window.await_scene("T")
    # Keys and clicks made while a turn is animating wait for it; then each is carried out, one
    # after another and without delay, in the order made. In any other order, or with one turn
    # run inside another, these turns leave another cube; a queue that waited for something else
    # to happen would leave the picture at rest between two of them, longer than it may rest on
    # another cube on the way.
    window.make_mixed_input()
    window.await_scene(MIXED_INPUT_SCENE)
    # Two quick clicks give two whole turns.
    window.click("ButtonXp")
    window.click("ButtonXp")
    window.expect_scene(MIXED_INPUT_SCENE + "RR")


def test_keys_pressed_during_the_programs_solve_are_played_after_it(start_program, xserver, scenes):
    window = start_program()
    xserver.offer_clipboard(LONG_SOLVE_SCRAMBLE)
    window.key("ctrl+v")
    window.expect_scene(LONG_SOLVE_PROBLEM, corner=True)
    solved = LONG_SOLVE_PROBLEM + scene_letters(scenes.review(LONG_SOLVE_PROBLEM, "").solution)
    window.solve()
    # A turn, the hint and Space on the button it focuses, each once the one before has ended:
    # Space plays the hinted turn, R or L, which both begin a shortest way back. Played while the
    # solve ran, the turn would leave another cube, and Space would press the exit button, which
    # had the focus.
    window.key("6", "h", "space")
    shot = window.wait_for_rest()
    hinted = {face: window.expected(solved + "R" + face) for face in "RL"}
    if not any(window.shows(shot, picture, True) for picture in hinted.values()):
        window.keep({"shown": shot, **{f"expected-{face}": picture for face, picture in hinted.items()}})
        raise AssertionError(f"after the solve the cube is neither turned R then R nor R then L; {window.kept()}")
    window.key("x")
    assert window.program.wait_for_exit("X") == 0


def test_a_turn_is_animated_even_after_the_cube_has_rested(start_program):
    window = start_program()
    for key, turns in [("6", "R"), ("8", "RT")]:
        time.sleep(1)
        with window.drawings() as drawn:
            window.key(key)
            window.expect_scene(turns)
        window.expect_animated(drawn)


def test_two_starts_set_two_different_hard_problems(start_program, second_xserver, scenes):
    # The generator is seeded afresh at every start. The two programs run side by side, each
    # on a screen of its own.
    windows = [start_program(), start_program(on=second_xserver)]
    for window in windows:
        window.click("ButtonRandom")
    problems = []
    for window in windows:
        window.expect_title(scenes.title(stage="playing", level="hard", count=0), timeout=10)
        problem = window.wait_for_rest()
        window.expect_consistent_cube(problem)
        problems.append(problem)
        window.key("x")
        assert window.program.wait_for_exit("X after a hard problem") == 0
    if problems[0] == problems[1]:
        window.keep({"first": problems[0], "second": problems[1]})
        raise AssertionError(f"two starts set the same hard problem; {window.kept()}")
