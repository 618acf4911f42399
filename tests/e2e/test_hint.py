"""The hint: H puts the focus on the button whose turn begins a shortest solution, and the task
bar and the screen reader say how many turns are left; after a problem the turns are counted
and the solved cube noticed."""
import re


# A right turn, then a top turn: six clockwise face turns from solved, whole-cube turns being
# free (three top turns, then three right turns, and no shorter way).
def test_h_and_space_solve_a_known_cube_in_exactly_its_distance(start_program, scenes):
    window = start_program()
    window.key("6", "8")
    window.expect_scene("RT")
    for left, h in zip(range(6, 0, -1), ["h", "H", "alt+h", "h", "alt+H", "h"]):
        window.key(h)
        window.expect_title(scenes.title(left=left))
        window.key("space")
        window.wait_for_rest()
    window.expect_solved_cube(window.wait_for_rest())
    window.key("h")
    window.expect_title(scenes.title(left=0))


# The count and the notice are seen in the task bar and heard once, through the screen
# reader's interface.
def test_a_problem_solved_is_counted_and_noticed_once(start_accessible, scenes):
    window, application = start_accessible()
    # The hard problem, as an easy one leaves the cube solved one time in 27.
    window.click("ButtonRandom")
    window.wait_for_rest()
    window.expect_title(scenes.title(stage="playing", count=0))
    window.key("h")
    distance = hinted_distance(window, scenes)
    assert application.notification() == scenes.status(left=distance)
    for made in range(1, distance + 1):
        window.key("h", "space")
        window.wait_for_rest()
        window.expect_title(scenes.title(stage="solved" if made == distance else "playing", count=made))
    window.expect_solved_cube(window.wait_for_rest())
    # The notice of the solved problem comes before the facelets the last turn moved.
    notice = scenes.announce("R", stage="solved", count=distance, solved=1).removesuffix(scenes.announce("R"))
    assert notice and application.notification().startswith(notice), application.notification()
    # Turned as a whole, the cube is still solved, but that is nothing new.
    window.key("plus")
    window.wait_for_rest()
    window.expect_title(scenes.title(stage="solved", count=distance))
    assert not application.notification().startswith(notice), application.notification()
    # Taken back, the last turn counts back down.
    window.key("ctrl+z", "ctrl+z")
    window.wait_for_rest()
    window.expect_title(scenes.title(stage="playing", count=distance - 1))


def hinted_distance(window, scenes, most=19):
    """The turns left that the title shows after a hint."""
    titles = {scenes.title(left=left): left for left in range(1, most + 1)}
    title = window.expect_title(re.compile("|".join(re.escape(title) for title in titles)))
    return titles[title]
