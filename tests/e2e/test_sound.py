"""The desktop's event sounds, as a player hears them through a sound server: one once a problem
is set and ready, one once the cube is solved, one once an input is refused; none at rest or for
a turn, and none while 効果音 is off. Without a sound server the program plays as ever, says
nothing about it and never waits for one."""
import socket
import time

import pytest

from program import LONG_SOLVE_PROBLEM, LONG_SOLVE_SCRAMBLE, scene_letters
from sound import GAP
from waits import Deadline

# A sound tells of what has happened, once the window has told it in its title: it may begin at
# the earliest this long before the title was last seen unchanged, which it changed after, however
# late the test saw the change. A sound played as its operation starts would come a turn (some
# 0.3 s) or a scramble (some 1.5 s) early.
SLACK = 0.05
# The menu's item, and what a screen reader hears as it is switched.
SOUNDS = "効果音"
SWITCHED = {False: "効果音オフ", True: "効果音オン"}


def key(name):
    return lambda window, xserver: window.key(name)


def paste(text):
    def pasted(window, xserver):
        xserver.offer_clipboard(text)
        window.key("ctrl+v")

    return pasted


def problem(window, xserver):
    window.click("ButtonRandom1")


def one_turn_from_solved(window, xserver):
    """A problem that the right face's turn solves."""
    paste("R'")(window, xserver)
    window.expect_scene("RRR", corner=True)


def three_right_turns(window, xserver):
    window.key("6", "6", "6")
    window.expect_scene("RRR")


def nothing(window, xserver):
    pass


# What comes first, in silence or not, and then what is heard.
EVENTS = [
    pytest.param(nothing, problem, id="a-problem-set"),
    pytest.param(one_turn_from_solved, key("6"), id="solved-by-the-player"),
    pytest.param(one_turn_from_solved, key("shift+h"), id="solved-by-the-program"),
    pytest.param(three_right_turns, key("6"), id="solved-again-outside-a-problem"),
    pytest.param(nothing, paste("R U M"), id="a-notation-error"),
    pytest.param(nothing, paste("R R'"), id="a-scramble-that-leaves-the-cube-solved"),
]


# The desktop's sound each event plays, by its name in the freedesktop sound naming.
EVENT_SOUNDS = {
    "a-problem-set": "dialog-information",
    "solved-by-the-player": "complete",
    "solved-by-the-program": "complete",
    "solved-again-outside-a-problem": "complete",
    "a-notation-error": "bell-window-system",
    "a-scramble-that-leaves-the-cube-solved": "bell-window-system",
}


@pytest.fixture
def setting_words(scenes):
    """What the title says while a problem is being set."""
    return scenes.status(stage="setting", level="easy").split("\n")[-1]


def happen(window, xserver, event, setting_words):
    """When the event was made, the moment the window's title was last asked for and found not yet
    telling its end, and the moment it was first seen to tell it: the title changed in between.
    The window names the game's state as each operation ends (and as a problem's setting
    begins)."""
    before = window.title()
    made = unchanged = time.monotonic()
    event(window, xserver)
    deadline = Deadline(10)
    while True:
        asked = time.monotonic()
        if (title := window.title()) != before and setting_words not in title:
            return made, unchanged, time.monotonic()
        assert not deadline.passed, f"the title still reads {title!r}"
        unchanged = asked


@pytest.mark.parametrize("before, event", EVENTS)
def test_the_event_is_heard_once_it_has_happened(start_program, sound_server, recording, xserver, setting_words,
                                                 before, event):
    window = start_program(**sound_server.environment)
    before(window, xserver)
    made, unchanged, told = happen(window, xserver, event, setting_words)
    heard = recording.expect_sound(made)
    print(f"the sound began {heard.start - told:+.3f} s after the title was seen to tell of it, "
          f"{heard.start - unchanged:+.3f} s after it was last seen not to")
    assert heard.start >= unchanged - SLACK, \
        f"the sound began {unchanged - heard.start:.2f} s before the title told of it"
    # One sound, and nothing after it.
    recording.expect_silence(heard.end + GAP, 1.0)


# Each event plays its own sound, which the sound server knows by its name: a solve, the
# player's or the program's, the completion's, never the refusal's bell.
@pytest.mark.parametrize("before, event, sound",
                         [pytest.param(*case.values, EVENT_SOUNDS[case.id], id=case.id) for case in EVENTS])
def test_each_event_plays_its_own_sound(start_program, sound_server, streams, xserver, setting_words, before, event,
                                        sound):
    window = start_program(**sound_server.environment)
    started = time.monotonic()
    before(window, xserver)
    # The problem set first is heard first, however late the server is seen to play it, so that
    # its sound is not taken for the event's.
    if before is one_turn_from_solved:
        assert streams.events(started) == [EVENT_SOUNDS["a-problem-set"]]
    made, _, _ = happen(window, xserver, event, setting_words)
    assert streams.events(made) == [sound]


def test_nothing_is_heard_at_rest_or_after_a_turn(start_program, sound_server, recording, xserver):
    window = start_program(**sound_server.environment)
    recording.expect_silence(time.monotonic())
    for turn, scene in [("6", "R"), ("asterisk", "RX"), ("8", "RXT")]:
        window.key(turn)
        window.expect_scene(scene)
        recording.expect_silence(time.monotonic(), 0.5)


# A question is answered in words alone: asked once the cube is solved, whose sound has been
# heard, it plays that sound no more, nor any other.
def test_nothing_is_heard_for_a_question(start_program, sound_server, recording, xserver, setting_words):
    window = start_program(**sound_server.environment)
    one_turn_from_solved(window, xserver)
    made, _, _ = happen(window, xserver, key("6"), setting_words)
    heard = recording.expect_sound(made)
    asked = time.monotonic()
    window.key("ctrl+i", "ctrl+l", "ctrl+5", "ctrl+0")
    recording.expect_silence(max(asked, heard.end + GAP), 1.0)


def switch_sounds(window, application, on, heard):
    """Switches the sounds from the menu, after the announcements heard so far."""
    window.key("shift+F10")
    item = [item for item, _, _ in application.menu_items() if item.name == SOUNDS][0]
    item.queryAction().doAction(0)
    assert application.announcement_after(heard) == SWITCHED[on]


def test_nothing_is_heard_while_the_sounds_are_off(start_accessible, sound_server, recording, xserver, setting_words):
    window, application = start_accessible(**sound_server.environment)
    switch_sounds(window, application, False, heard=0)
    # Each event is announced once, and nothing is heard.
    events = [problem, paste("R'"), key("6"), paste("R U M")]
    for heard, event in enumerate(events, start=1):
        made, _, told = happen(window, xserver, event, setting_words)
        application.announcement_after(heard)
        recording.expect_silence(made, 0.5, after=told)
    # Switched on again for the rest of the run.
    switch_sounds(window, application, True, heard=len(events) + 1)
    made, _, _ = happen(window, xserver, paste("R M"), setting_words)
    recording.expect_sound(made)


# While the program's solve plays, Shift+F10 opens the menu at once, the cube turning on under it;
# 効果音 switched off there leaves that very solve silent, its end included.
def test_the_sounds_switched_off_during_a_solve_leave_it_silent(start_accessible, sound_server, recording, xserver,
                                                                 scenes, setting_words):
    window, application = start_accessible(**sound_server.environment)
    made, _, _ = happen(window, xserver, paste(LONG_SOLVE_SCRAMBLE), setting_words)
    problem_set = recording.expect_sound(made)
    window.expect_scene(LONG_SOLVE_PROBLEM, corner=True)
    solution = scene_letters(scenes.review(LONG_SOLVE_PROBLEM, "").solution)
    solving = time.monotonic()
    window.solve()
    window.key("shift+F10")
    item = [item for item, _, _ in application.menu_items() if item.name == SOUNDS][0]
    with window.drawings() as drawn:
        deadline = Deadline(2)
        while drawn.count < 3 and not deadline.passed:
            window.pause(0.01)
    assert drawn.count >= 3, "the cube stood still while the menu was up"
    item.queryAction().doAction(0)
    assert application.announcement_after(1) == SWITCHED[False]
    window.expect_scene(LONG_SOLVE_PROBLEM + solution, corner=True)
    recording.expect_silence(max(solving, problem_set.end + GAP), time.monotonic() - solving + 1.0)


@pytest.fixture(params=["none", "none-at-the-address", "one-that-never-answers"])
def missing_sound_server(request, work):
    """What the program is given for a sound server: none at all (nothing in its environment and
    nothing where one is looked for), an address where there is none, or a socket that takes the
    connection and never answers."""
    if request.param == "none":
        yield {}
    elif request.param == "none-at-the-address":
        yield {"PULSE_SERVER": f"unix:{work / 'no-sound-server'}"}
    else:
        listener = socket.socket(socket.AF_UNIX)
        listener.bind(str(work / "silent"))
        listener.listen()
        yield {"PULSE_SERVER": f"unix:{work / 'silent'}"}
        listener.close()


def test_without_a_sound_server_the_program_plays_as_ever_and_says_nothing(start_program, xserver, missing_sound_server):
    window = start_program(**missing_sound_server)
    paste("R'")(window, xserver)
    window.expect_scene("RRR", corner=True)
    window.key("6")
    window.expect_scene("", corner=True)
    paste("R U M")(window, xserver)
    window.key("8")
    window.expect_scene("T", corner=True)
    window.key("x")
    assert window.program.wait_for_exit("X") == 0
    assert window.program.messages() == []
