"""Quitting: by key, by the exit button, through the window manager, and a window destroyed
from outside."""
import pytest


@pytest.mark.parametrize("key", ["x", "space"])
def test_x_quits_and_so_does_space_on_the_focused_exit_button(start_program, key):
    # At start the focus is on the exit button.
    window = start_program()
    window.key(key)
    assert window.program.wait_for_exit(key) == 0


@pytest.mark.parametrize("steps", [
    pytest.param([("key", "6"), ("key", "x"), ("key", "5")], id="X-then-a-turn"),
    pytest.param([("key", "6"), ("key", "x"), ("key", "6"), ("key", "6"), ("key", "6")], id="X-then-turns"),
    pytest.param([("key", "6"), ("click", "ButtonSyuuryou"), ("click", "ButtonXp")], id="exit-button-then-a-click"),
    pytest.param([("key", "6"), ("key", "alt+F4"), ("key", "5")], id="window-manager-close-then-a-turn"),
    pytest.param([("key", "6"), ("key", "x"), ("key", "ctrl+z"), ("key", "ctrl+y")], id="X-then-undo-and-redo"),
])
def test_nothing_starts_after_a_close_and_the_program_ends(window_manager, start_program, steps):
    # A close that arrives during a turn waits for the turn; once it is accepted nothing more
    # starts, whatever was queued behind it.
    window = start_program()
    for kind, what in steps:
        window.key(what) if kind == "key" else window.click(what)
    assert window.program.wait_for_exit(", ".join(f"{kind} {what}" for kind, what in steps)) == 0


@pytest.mark.parametrize("during", ["rest", "a scramble"])
def test_a_window_destroyed_from_outside_ends_the_program_in_one_line(start_program, xserver, scenes, during):
    # Instead of living on with nothing on the screen.
    window = start_program(at_rest=False)
    if during == "a scramble":
        window.click("ButtonRandom")
        window.expect_title(scenes.title(stage="setting", level="hard"))
    xserver.destroy(window.window)
    window.program.expect_one_line_and_exit(f"its window was destroyed at {during}", 1, ["destroyed"])
