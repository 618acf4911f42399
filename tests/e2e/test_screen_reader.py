"""What a blind player hears: the program under Orca, the desktop's own screen reader.

One Orca for the whole module, the program started afresh for each test. What Orca says is
read back line by line (see orca.py); the cube's words come from the engine, through the
scene dumper that TESMAR_SCENE names.
"""
import os
import re
import subprocess

import pytest

import orca
from local_fixtures import display, program, session_bus  # noqa: F401 (fixtures)

PICTURE = "キューブ image."
# The first button, focused at start, and the last, which the picture follows in the tab order.
FIRST_BUTTON = [" X 終了 push button.", "テスマルキューブを終了する."]
LAST_BUTTON = ["-  前後一緒に push button.", "前面を時計回り後面を反時計回りに90゜回す."]
# A whole description: six faces, each with its four corners.
WHOLE_CUBE = r"(?:[^：。]+：(?:[^、。]+、){3}[^、。]+。){6}"


def engine(option, turns=""):
    """The engine's words for the cube after these turns from solved: --describe for the whole
    cube, --announce for what the last turn moved."""
    return subprocess.run([os.environ["TESMAR_SCENE"], option, turns], capture_output=True, text=True,
                          check=True).stdout.rstrip("\n")


def notifications(lines):
    return [line for line in lines if line.startswith("notification ")]


@pytest.fixture(scope="module")
def speech(session_bus, tmp_path_factory):
    """What Orca says, from its start on."""
    reader = orca.Orca(session_bus, tmp_path_factory.mktemp("orca"))
    try:
        reader.start()
        yield reader.speech
    finally:
        reader.stop()


@pytest.fixture
def start(speech):
    """Where Orca's speech stood just before the program started."""
    return speech.mark()


@pytest.fixture
def game(speech, start, program):
    """The program, once Orca has found its window; where the speech stood before it started."""
    speech.hear([re.compile("テスマルキューブ.*")], since=start)
    return start


GENKEI = ["0 原形 push button.", "完成した形に戻す."]
HARD_PROBLEM = ["問題（難） push button.", "でたらめな形."]


def test_start_up_speaks_the_window_and_the_first_button(speech, game):
    speech.hear(["テスマルキューブ frame.", *FIRST_BUTTON], since=game)


# Key after key, each heard before the next is typed: a focus that moves on at once is not
# spoken, as it should not be.
@pytest.mark.parametrize("steps", [
    pytest.param([("Tab", GENKEI), ("Tab", HARD_PROBLEM)], id="tab-twice"),
    pytest.param([("shift+Tab", [PICTURE, engine("--describe")]), ("shift+Tab", LAST_BUTTON)], id="shift-tab-twice"),
    pytest.param([("Tab", GENKEI), ("Left", ["問題（中） push button.", "下段が完成している形."]), ("Down", GENKEI)],
                 id="arrows"),
])
def test_focus_is_spoken(speech, game, program, steps):
    since = speech.hear(FIRST_BUTTON, since=game)
    for key, heard in steps:
        program.keys(key)
        since = speech.hear(heard, since=since)


# Each operation once, when it has ended, with what it did; each step is heard before the
# next is typed. The picture, taking the focus afterwards, reads the whole cube: the last thing
# said, after which nothing more is announced.
@pytest.mark.parametrize("steps, turns", [
    pytest.param([(["6"], [engine("--announce", "R")])], "R", id="turn"),
    pytest.param([(["plus"], [engine("--announce", "Y")])], "Y", id="whole-cube-turn"),
    pytest.param([(["6"], [engine("--announce", "R")]), (["0"], [engine("--describe")])], "", id="turn-then-reset"),
    # The reset is typed during the turn's animation, and waits for it. Orca drops an
    # announcement that the next one overtakes before it has been spoken.
    pytest.param([(["6", "0"], [engine("--announce", "R"), engine("--describe")])], "", id="queued"),
])
def test_an_operation_is_announced_once_when_it_ends(speech, game, program, steps, turns):
    since = speech.mark()
    expected = []
    for keys, announced in steps:
        expected += [f"notification {words}" for words in announced]
        program.keys(*keys)
        speech.hear(expected[-1:], since=since)
    program.keys("shift+Tab")
    until = speech.hear([PICTURE, engine("--describe", turns)], since=since)
    heard = notifications(speech.since(since, until))
    in_order = iter(expected)
    assert heard[-1:] == expected[-1:] and all(line in in_order for line in heard), heard


def test_a_problem_is_announced_once_when_it_is_set(speech, game, program):
    since = speech.hear(FIRST_BUTTON, since=game)
    program.keys("Tab")
    since = speech.hear(GENKEI, since=since)
    program.keys("Tab")
    since = speech.hear(HARD_PROBLEM, since=since)
    program.keys("space")
    # A hundred animated turns, then the whole cube.
    announced = speech.hear([re.compile(f"notification {WHOLE_CUBE}")], since=since, timeout=120)
    program.keys("shift+Tab", "shift+Tab", "shift+Tab")
    until = speech.hear([PICTURE, re.compile(WHOLE_CUBE)], since=announced)
    heard = speech.since(since, until)
    assert notifications(heard) == [f"notification {heard[-1]}"]


def test_where_am_i_on_the_picture_reads_the_whole_cube(speech, game, program):
    since = speech.mark()
    program.keys("6")
    speech.hear([f"notification {engine('--announce', 'R')}"], since=since)
    program.keys("shift+Tab")
    since = speech.hear([PICTURE], since=since)
    program.keys("KP_Enter")
    speech.hear([f"キューブ image {engine('--describe', 'R')}"], since=since)
