"""The hint: H puts the focus on the button whose turn begins a shortest solution, and the task
bar and the screen reader say how many turns are left; after a problem the turns are counted
and the solved cube noticed."""
import re


# A right turn, then a top turn: six clockwise face turns from solved, whole-cube turns being
# free (three top turns, then three right turns, and no shorter way).
def test_h_and_space_solve_a_known_cube_in_exactly_its_distance(start_program):
    window = start_program()
    window.key("6", "8")
    window.expect_scene("RT")
    for left, h in zip(range(6, 0, -1), ["h", "H", "alt+h", "h", "alt+H", "h"]):
        window.key(h)
        window.expect_title(f"TesmarP — あと {left} 手")
        window.key("space")
        window.wait_for_rest()
    window.expect_solved_cube(window.wait_for_rest())
    window.key("h")
    window.expect_title("TesmarP — 完成")


# The count and the notice are seen in the task bar and heard once, through the screen
# reader's interface.
def test_a_problem_solved_is_counted_and_noticed_once(start_accessible, scenes):
    window, application = start_accessible()
    window.click("ButtonRandom1")
    window.wait_for_rest()
    window.expect_title("TesmarP — 0 手")
    window.key("h")
    distance = int(window.expect_title(re.compile(r"TesmarP — あと (\d+) 手")).split()[-2])
    assert application.announced()[-1] == f"あと {distance} 手"
    for made in range(1, distance + 1):
        window.key("h", "space")
        window.wait_for_rest()
        window.expect_title(f"TesmarP — 完成 {made} 手" if made == distance else f"TesmarP — {made} 手")
    window.expect_solved_cube(window.wait_for_rest())
    assert (last := application.announced()[-1]).startswith(f"完成 {distance} 手。"), last
    # Turned as a whole, the cube is still solved, but that is nothing new.
    window.key("plus")
    window.wait_for_rest()
    window.expect_title(f"TesmarP — 完成 {distance} 手")
    assert not (last := application.announced()[-1]).startswith("完成"), last
    # Taken back, the last turn counts back down.
    window.key("ctrl+z", "ctrl+z")
    window.wait_for_rest()
    window.expect_title(f"TesmarP — {distance - 1} 手")
