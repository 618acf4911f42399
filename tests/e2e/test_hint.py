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
    for left, h in zip(range(6, 0, -1), ["h", "alt+h"] * 3):
        window.key(h)
        window.expect_title([scenes.title(left=left, face=face) for face in "RTF"])
        window.key("space")
        window.wait_for_rest()
    window.expect_solved_cube(window.wait_for_rest())
    window.key("h")
    window.expect_title(scenes.title(left=0))


# The count and the notice are seen in the task bar and heard once, through the screen
# reader's interface.
def test_a_problem_solved_is_counted_and_noticed_once(start_accessible, scenes):
    window, application = start_accessible()
    # Each operation is announced once, when it has ended, but a loaded machine may be heard
    # late: the announcements are counted as the operations are made, never read off as they
    # stand.
    window.click("ButtonRandom1")
    window.wait_for_rest()
    window.expect_title(scenes.title(stage="playing", level="easy", count=0))
    # An announcement is kept for some seconds only: the words expected are worked out before
    # the operation, or after it has been heard, never while the announcement waits.
    application.announcement_after(0)
    heard = 1
    titles = hinted_titles(scenes)
    window.key("h")
    hint = application.announcement_after(heard)
    distance = titles[window.expect_title(list(titles))]
    assert hint == scenes.hint(left=distance), hint
    heard += 1
    # The news of the solved problem comes before the facelets the last turn moved.
    news = scenes.announce("R", stage="solved", level="easy", count=distance, shortest=distance, time=0, solved=1,
                           record=1).removesuffix(scenes.announce("R"))
    for made in range(1, distance + 1):
        solved = made == distance
        facts = {"stage": "solved" if solved else "playing", "level": "easy", "count": made}
        if solved:
            facts.update(shortest=distance, record=1, best=distance, besttime=0)
        title = scenes.title_at_any_time(**facts)
        window.key("h", "space")
        window.wait_for_rest()
        window.expect_title(title)
        heard += 2
    # After the hint's words, the last turn's.
    solving = application.announcement_after(heard - 1)
    window.expect_solved_cube(window.wait_for_rest())
    assert re.match(re.escape(news).replace(re.escape("0:00.00"), r"\d+:\d\d\.\d\d"), solving), solving
    # Turned as a whole, the cube is still solved, but that is nothing new.
    solved_title = window.title()
    window.key("plus")
    window.wait_for_rest()
    window.expect_title(solved_title)
    assert not (turned := application.announcement_after(heard)).startswith(news[:2]), turned
    # Taken back, the last turn counts back down, and the clock goes on.
    window.key("ctrl+z", "ctrl+z")
    window.wait_for_rest()
    window.expect_title(scenes.title_at_any_time(stage="playing", level="easy", count=distance - 1))


def hinted_titles(scenes, most=19):
    """The titles a hint may show at the start of an easy problem, each with the turns left."""
    return {scenes.title(stage="playing", level="easy", count=0, left=left, face=face): left
            for left in range(1, most + 1) for face in "RTF"}
