"""Several hundred keys and clicks as fast as they come, while the animations they cause run."""
import random

# Keys that turn or reset, and keys bound to nothing or only moving the focus. Space, Enter
# and X are left out, as they may quit.
BOUND = ["6", "8", "5", "4", "2", "9", "0", "alt+6", "alt+2", "asterisk", "plus", "minus", "KP_Multiply", "KP_Add",
         "KP_Subtract"]
UNBOUND = ["1", "3", "7", "a", "q", "w", "z", "F1", "F5", "Escape", "semicolon", "shift+a", "ctrl+6", "ctrl+8", "alt+a",
           "Tab", "shift+Tab", "Left", "Right", "Up", "Down"]
# The six face buttons, column by column.
FACE_BUTTONS = ["ButtonZp", "ButtonXp", "ButtonYp", "ButtonZm", "ButtonXm", "ButtonYm"]
# The three problem buttons, once each, at these points of the flood.
PROBLEMS = {100: "ButtonRandom", 200: "ButtonRandom2", 300: "ButtonRandom1"}


def test_a_flood_of_input_leaves_a_whole_cube_and_a_program_that_answers(start_program, xserver):
    window = start_program()
    chance = random.Random(2026)

    def click_somewhere_in(name):
        area = window.control(name)
        xserver.click(area.x + chance.randrange(area.width), area.y + chance.randrange(area.height))

    for i in range(1, 401):
        kind = chance.randrange(8)
        if kind < 2:
            window.key(chance.choice(BOUND))
        elif kind < 5:
            window.key(chance.choice(UNBOUND))
        elif kind == 5:
            window.click(FACE_BUTTONS[chance.randrange(2) * 3 + chance.randrange(3)])
        elif kind == 6:
            click_somewhere_in("ImageTesmar")
        else:
            click_somewhere_in("LabelHaichi")
        if i in PROBLEMS:
            window.click(PROBLEMS[i])
    rest = window.wait_for_rest(timeout=300)
    assert window.program.running, f"the program died under the flood: {window.program.messages()}"
    window.expect_consistent_cube(rest)
    # Still answering: back to solved, then quit.
    window.key("0")
    window.expect_scene("")
    window.key("x")
    assert window.program.wait_for_exit("X after the flood") == 0
