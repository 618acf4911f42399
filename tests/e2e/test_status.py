"""The game's state as a sighted player meets it: written in the picture's empty corner and in
the title during a problem, nowhere outside one; and a stray reset or problem taken back."""
from waits import Deadline


def test_the_corner_tells_a_problem_step_by_step_and_nothing_else_changes(start_program, scenes):
    window = start_program()
    window.click("ButtonRandom1")
    problem = window.wait_for_rest()
    window.expect_cube_as_the_engine_draws_it(problem, corner=True)
    window.expect_title(scenes.title(stage="playing", level="easy", count=0))
    # A hint beside the count, naming its face; the count after a face turn, and the clock.
    window.key("h")
    window.expect_title([scenes.title(stage="playing", level="easy", count=0, left=left, face=face)
                         for left in range(1, 20) for face in "RTF"])
    hinted = window.wait_for_rest()
    assert hinted.area(window.status_corner) != problem.area(window.status_corner), "the hint is not in the corner"
    # The cube is as it was, but for the hinted face marked along its edge in one colour.
    corner = window.status_corner
    marked = hinted.without(corner).changes(problem.without(corner))
    assert marked and len(set(marked.values())) == 1, f"the hint changed {len(marked)} pixels of the cube"
    window.key("space")
    window.expect_cube_as_the_engine_draws_it(window.wait_for_rest(), corner=True)
    window.expect_title(scenes.title_at_any_time(stage="playing", level="easy", count=1))
    # The clock goes on to show new seconds, however late the test looks.
    window.expect_title([scenes.title(stage="playing", level="easy", count=1, time=seconds * 1000)
                         for seconds in range(2, 60)])
    window.expect_cube_as_the_engine_draws_it(window.wait_for_rest(), corner=True)
    # After 原形 not a pixel of the corner is left.
    window.key("0")
    window.expect_scene("")
    window.expect_title(scenes.title())


def test_the_title_tells_of_a_problem_from_the_moment_it_starts_being_set(start_program, scenes):
    window = start_program()
    window.click("ButtonRandom")
    window.wait_for_rest()
    window.key("6")
    window.wait_for_rest()
    before = window.title()
    window.click("ButtonRandom2")
    # Once the picture starts to move, the title tells of the problem being set, then of it set,
    # and stays so once the picture rests.
    first = window.shot()
    deadline = Deadline(10)
    while window.shot() == first:
        assert not deadline.passed, "the problem never started"
    setting, set_ = scenes.title(stage="setting", level="medium"), scenes.title(stage="playing", level="medium")
    titles = [window.title()]
    deadline = Deadline(10)
    while titles[-1] != set_ and not deadline.passed:
        titles.append(window.title())
    assert before not in titles, f"the title still said {before!r} while the problem was set"
    assert setting in titles and set(titles) <= {setting, set_}, f"the title went through {sorted(set(titles))}"
    window.wait_for_rest()
    assert window.title() == set_, f"at rest the title says {window.title()!r}"


def test_a_stray_reset_or_problem_is_taken_back_and_made_again(start_program, scenes):
    window = start_program()
    window.key("6", "8")
    window.expect_scene("RT")
    window.key("0")
    window.expect_scene("")
    window.key("ctrl+z")
    window.expect_scene("RT")
    window.key("ctrl+y")
    window.expect_scene("")
    window.key("ctrl+z")
    window.expect_scene("RT")
    window.click("ButtonRandom1")
    problem = window.wait_for_rest()
    # Put back as it was, the scramble not played backwards; made again, the same problem.
    window.key("ctrl+z")
    window.expect_scene("RT")
    window.expect_title(scenes.title())
    window.key("ctrl+y")
    assert window.wait_for_rest() == problem, "the problem made again is not the one taken back"
    window.expect_title(scenes.title(stage="playing", level="easy", count=0))
