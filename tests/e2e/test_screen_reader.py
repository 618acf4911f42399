"""What a blind player hears: the program under Orca, the desktop's own screen reader.

One Orca for the whole module, on a display and a D-Bus session of its own, the program
started afresh for each test. What Orca says is read back line by line (see orca.py); the
cube's words come from the engine, through the scene dumper.
"""
import os
import re
import shutil
import tempfile
import time
from pathlib import Path

import pytest

import form_words
import orca
from accessibility import AccessibilityBus
from program import Window
from x11 import XServer

PICTURE = "キューブ image."
# The first button, focused at start, and the last, which the picture follows in the tab order.
FIRST_BUTTON = [" X 終了 push button.", "テスマルキューブを終了する."]
LAST_BUTTON = ["-  前後一緒に push button.", "前面を時計回り後面を反時計回りに90゜回す."]
# A whole description: six faces, each with its four corners.
WHOLE_CUBE = r"(?:[^：。]+：(?:[^、。]+、){3}[^、。]+。){6}"


def notifications(lines):
    return [line for line in lines if line.startswith("notification ")]


def type_keys(window, *keys):
    """Types the keys a tenth of a second apart, as a person would on the keyboard."""
    for key in keys:
        window.key(key)
        time.sleep(0.1)


@pytest.fixture(scope="module")
def desktop():
    """The screen reader's display and D-Bus session, for the whole module; the environment
    that reaches them."""
    # Socket paths must stay short, so the runtime folder is not under the test's own.
    runtime = Path(tempfile.mkdtemp(prefix="tesmar-orca-"))
    server = XServer(1280, 1024, 24)
    bus = AccessibilityBus(runtime)
    try:
        yield server, {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": server.name,
                       "DBUS_SESSION_BUS_ADDRESS": bus.address, "XDG_RUNTIME_DIR": str(runtime)}
    finally:
        bus.stop()
        server.stop()
        shutil.rmtree(runtime, ignore_errors=True)


@pytest.fixture(scope="module")
def speech(desktop, tmp_path_factory):
    """What Orca says, from its start on."""
    reader = orca.Orca(desktop[1], tmp_path_factory.mktemp("orca"))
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
def program(start, desktop, run_program, layout, scenes, failures):
    """The program, started afresh on the screen reader's desktop, its window given the
    keyboard focus as a window manager would give it."""
    server, session = desktop
    return Window(run_program(**session), server, layout, scenes, failures)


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
    pytest.param([("shift+Tab", [PICTURE, "the whole cube"]), ("shift+Tab", LAST_BUTTON)], id="shift-tab-twice"),
    pytest.param([("Tab", GENKEI), ("Left", ["問題（中） push button.", "下段が完成している形."]), ("Down", GENKEI)],
                 id="arrows"),
])
def test_focus_is_spoken(speech, game, program, scenes, steps):
    since = speech.hear(FIRST_BUTTON, since=game)
    for key, heard in steps:
        type_keys(program, key)
        since = speech.hear([scenes.describe("") if line == "the whole cube" else line for line in heard], since=since)


# Each operation once, when it has ended, with what it did; each step is heard before the
# next is typed. The picture, taking the focus afterwards, reads the whole cube: the last thing
# said, after which nothing more is announced.
# What each step announces: the facelets the last of these turns moved, or the whole cube after
# them, from solved.
@pytest.mark.parametrize("steps, turns", [
    pytest.param([(["6"], [("announce", "R")])], "R", id="turn"),
    pytest.param([(["plus"], [("announce", "Y")])], "Y", id="whole-cube-turn"),
    pytest.param([(["6"], [("announce", "R")]), (["0"], [("describe", "")])], "", id="turn-then-reset"),
    # The reset is typed during the turn's animation, and waits for it. Orca drops an
    # announcement that the next one overtakes before it has been spoken.
    pytest.param([(["6", "0"], [("announce", "R"), ("describe", "")])], "", id="queued"),
    # Undo tells what the turn it takes back moves, on the cube it goes back to: the solved
    # cube, as four top turns leave it, which it says first.
    pytest.param([(["8"], [("announce", "T")]), (["ctrl+z"], [("announce", "TTTT", {"again": 1})])], "", id="undo"),
])
def test_an_operation_is_announced_once_when_it_ends(speech, game, program, scenes, steps, turns):
    since = speech.mark()
    expected = []
    for keys, announced in steps:
        expected += [f"notification {getattr(scenes, words)(after, **dict(*game))}" for words, after, *game in announced]
        type_keys(program, *keys)
        speech.hear(expected[-1:], since=since)
    type_keys(program, "shift+Tab")
    until = speech.hear([PICTURE, scenes.describe(turns)], since=since)
    heard = notifications(speech.since(since, until))
    in_order = iter(expected)
    assert heard[-1:] == expected[-1:] and all(line in in_order for line in heard), heard


def test_a_problem_is_announced_once_when_it_is_set(speech, game, program, scenes):
    since = speech.hear(FIRST_BUTTON, since=game)
    type_keys(program, "Tab")
    since = speech.hear(GENKEI, since=since)
    type_keys(program, "Tab")
    since = speech.hear(HARD_PROBLEM, since=since)
    type_keys(program, "space")
    # A hundred animated turns, then the problem's level and the whole cube.
    level = scenes.announce("", stage="playing", level="hard").removesuffix(scenes.describe(""))
    announced = speech.hear([re.compile(f"notification {re.escape(level)}{WHOLE_CUBE}")], since=since, timeout=120)
    type_keys(program, "shift+Tab", "shift+Tab", "shift+Tab")
    until = speech.hear([PICTURE, re.compile(WHOLE_CUBE)], since=announced)
    heard = speech.since(since, until)
    assert notifications(heard) == [f"notification {level}{heard[-1]}"]


def test_where_am_i_on_the_picture_reads_the_whole_cube(speech, game, program, scenes):
    since = speech.mark()
    type_keys(program, "6")
    speech.hear([f"notification {scenes.announce('R')}"], since=since)
    type_keys(program, "shift+Tab")
    since = speech.hear([PICTURE], since=since)
    type_keys(program, "KP_Enter")
    speech.hear([f"キューブ image {scenes.describe('R')}"], since=since)


# The hint is heard as the button it moves the focus to, and the turns left; on a solved cube,
# that it is solved.
def test_the_hint_is_heard_as_its_button_and_the_turns_left(speech, game, program, scenes):
    since = speech.hear(FIRST_BUTTON, since=game)
    type_keys(program, "h")
    since = speech.hear(["notification 完成."], since=since)
    type_keys(program, "6")
    since = speech.hear([f"notification {scenes.announce('R')}"], since=since)
    type_keys(program, "h")
    speech.hear(["6 右面 R push button.", "右面を時計回りに90゜回す.", "notification あと 3 手."], since=since)


# On a desktop in another language Orca reads the window, its buttons and the announcements in
# that language: what it says at start, after a turn, and after the hint, which takes the focus to
# a face's button (any of the six) and tells how many turns are left. Orca ends with a full stop
# what ends in a letter, so a Chinese hint, which ends in "90°", goes without.
@pytest.mark.parametrize("locale, language, start_up, hinted", [
    pytest.param({"LANG": "de_DE.UTF-8"}, "de", ["Tesmar-Würfel frame.", " X Beenden push button.", "Tesmar-Würfel beenden."],
                 [r"\d (Rechts R|Oben U|Vorne F|Links L|Unten D|Hinten B) push button\.",
                  r".*Seite um 90° im Uhrzeigersinn drehen\.", r"notification noch \d+ Züge?\."], id="German"),
    pytest.param({"LANGUAGE": "zh_CN"}, "zh_CN", ["Tesmar 魔方 frame.", " X 退出 push button.", "退出 Tesmar 魔方."],
                 [r"\d (右面 R|上面 U|前面 F|左面 L|下面 D|后面 B) push button\.", r"将.面顺时针转 90°",
                  r"notification 还剩 \d+ 步\."], id="Simplified Chinese"),
    pytest.param({"LANGUAGE": "zh_TW"}, "zh_TW", ["Tesmar 魔術方塊 frame.", " X 結束 push button.", "結束 Tesmar 魔術方塊."],
                 [r"\d (右面 R|上面 U|前面 F|左面 L|下面 D|後面 B) push button\.", r"將.面順時針轉 90°",
                  r"notification 還剩 \d+ 步\."], id="Traditional Chinese"),
    pytest.param({"LANGUAGE": "ko"}, "ko", ["테스마르 큐브 frame.", " X 종료 push button.", "테스마르 큐브 종료."],
                 [r"\d (오른쪽 R|위 U|앞 F|왼쪽 L|아래 D|뒤 B) push button\.", r".+ 시계 방향으로 90° 돌리기\.",
                  r"notification \d+수 남음\."], id="Korean"),
])
def test_orca_speaks_the_desktops_language(speech, start, desktop, run_program, layout, scenes, failures, locale, language,
                                           start_up, hinted):
    server, session = desktop
    program = Window(run_program(**session, **locale), server, layout, scenes, failures)
    since = speech.hear(start_up, since=start)
    type_keys(program, "6")
    since = speech.hear([f"notification {scenes.announce('R', language=language)}"], since=since)
    type_keys(program, "h")
    speech.hear([re.compile(pattern) for pattern in hinted], since=since)


# On a desktop of each of these languages Orca, with espeak-ng's voice for it, reads the window,
# the first button, a turn's announcement, and the hinted button and the turns left in it.
@pytest.mark.parametrize("locale, language", [
    pytest.param("fr_FR.UTF-8", "fr", id="French"),
    pytest.param("es_ES.UTF-8", "es", id="Spanish"),
    pytest.param("pt_BR.UTF-8", "pt_BR", id="Brazilian"),
    pytest.param("it_IT.UTF-8", "it", id="Italian"),
    pytest.param("pl_PL.UTF-8", "pl", id="Polish"),
    pytest.param("uk_UA.UTF-8", "uk", id="Ukrainian"),
])
def test_orca_speaks_the_desktops_language(speech, start, desktop, run_program, layout, scenes, failures, locale,
                                           language):
    server, session = desktop
    controls = form_words.controls(form_words.translations(language).__getitem__)
    program = Window(run_program(**session, LANG=locale), server, layout, scenes, failures)
    title = controls["FormTesmar"][0]
    quit_caption, quit_hint = controls["ButtonSyuuryou"]
    # Orca ends a sentence with a full stop where its text does not end in punctuation itself.
    since = speech.hear([f"{title} frame.", f" {quit_caption} push button.", re.compile(re.escape(quit_hint) + r"\.?")],
                        since=start)
    type_keys(program, "6")
    since = speech.hear([f"notification {scenes.announce('R', language=language)}"], since=since)
    type_keys(program, "h")
    right_caption, right_hint = controls["ButtonXp"]
    speech.hear([f"{right_caption} push button.", f"{right_hint}.",
                 f"notification {scenes.hint(language=language, left=3, face='R')}."], since=since)


# A blind player's whole game, in English, acting only on what Orca says: a problem 3 turns from
# solved set from the menu by ear, each face asked for and held to the whole cube heard when the
# problem was set; then, until the cube is heard solved, the hint asked, the corner asked which
# face it names, that face turned by its key, the turn's words asked for again, and the face asked
# for, held to what the turn was heard to move; last the faces heard one colour each and the game
# asked for, with the result.
# The keys are the buttons' own, as on a numeric keypad: each face's turn, and with Ctrl, its
# colours.
FACE_KEYS = {"Front": "5", "Right": "6", "Up": "8", "Back": "9", "Left": "4", "Down": "2"}
FACE_LETTERS = {"F": "Front", "R": "Right", "U": "Up", "B": "Back", "L": "Left", "D": "Down"}
# A face's sentence of the cube's words: "Front: top left magenta, top right olive, …".
FACE_SENTENCE = re.compile(r"(Front|Right|Up|Back|Left|Down): ((?:[a-z ]+ [a-z]+, )*[a-z ]+ [a-z]+)\.")
# Orca says each key as it is typed: "left control ", "F10 ".
MENU_ITEM = re.compile(r"(\S.*)\.")
DISTANCE = 3


def facelets(words):
    """The faces a text of the cube's words tells, each as its corners' colours."""
    return {face: dict(facelet.rsplit(" ", 1) for facelet in corners.split(", "))
            for face, corners in FACE_SENTENCE.findall(words)}


def at_any_time(words):
    """A pattern of the words whatever the problem's clock shows in them."""
    return re.escape(words).replace(re.escape("0:00.00"), r"\d+:\d\d\.\d\d").replace(re.escape("0:00"), r"\d+:\d\d")


class Player:
    """Types a key and waits for what Orca says of it."""

    def __init__(self, speech, program, since):
        self.speech, self.program, self.since = speech, program, since

    def hear(self, key, pattern):
        """What is said after the key that the pattern matches whole, first; its match."""
        type_keys(self.program, key)
        until = self.speech.hear([pattern], since=self.since)
        self.since = until
        return pattern.fullmatch(self.speech.since(until - 1, until)[0])

    def told(self, key, pattern=".*"):
        """The words of the notification that follows the key."""
        return self.hear(key, re.compile(f"notification ({pattern})")).group(1)

    def choose(self, key, item):
        """Moves through a menu by the key until the item is said; gives up after 30 items."""
        for _ in range(30):
            if self.hear(key, MENU_ITEM).group(1) == item:
                return
        raise AssertionError(f"no menu item {item!r} was heard")


def test_a_blind_player_solves_a_problem_by_ear(speech, start, desktop, run_program, layout, scenes, failures):
    server, session = desktop
    program = Window(run_program(**session, LANGUAGE="en"), server, layout, scenes, failures)
    player = Player(speech, program, speech.hear(["Tesmar Cube frame.", " X Quit push button."], since=start))
    problem = dict(english=True, stage="playing", level="distance", distance=DISTANCE)
    level = scenes.status(**problem).split("\n")[0]

    type_keys(program, "shift+F10")
    player.choose("Down", "Problem at a distance")
    player.choose("Right", "1 turn")
    player.choose("Down", f"{DISTANCE} turns")
    cube = facelets(player.told("Return", re.escape(f"{level}. ") + ".*"))
    assert len(cube) == 6 and all(len(corners) == 4 for corners in cube.values()), cube
    for face, key in FACE_KEYS.items():
        assert facelets(player.told(f"ctrl+{key}")) == {face: cube[face]}, face

    result = at_any_time(scenes.status(**{**problem, "stage": "solved"}, count=DISTANCE, shortest=DISTANCE, time=0,
                                       solved=1, record=1).split("\n")[1])
    for left in range(DISTANCE, 0, -1):
        assert player.told("h") == f"{scenes.hint(english=True, left=left, face='R')}."
        named = re.search(r"Hint: \w+ ([RLUDFB])\.$", player.told("ctrl+i", re.escape(f"{level}, ") + ".*"))
        face = FACE_LETTERS[named.group(1)]
        turned = player.told(FACE_KEYS[face], rf"(?:{result}\. )?.*")
        assert player.told("ctrl+l") == turned, "the turn's words said again"
        moved = facelets(turned)
        assert face in moved, turned
        for moved_face, corners in moved.items():
            cube[moved_face].update(corners)
        assert facelets(player.told(f"ctrl+{FACE_KEYS[face]}")) == {face: cube[face]}, face
        assert re.match(result, turned) if left == 1 else not re.match(result, turned), turned

    for face, key in FACE_KEYS.items():
        heard = facelets(player.told(f"ctrl+{key}"))
        assert heard == {face: cube[face]} and len(set(cube[face].values())) == 1, heard
    game = scenes.answer("", "game", **{**problem, "stage": "solved"}, count=DISTANCE, shortest=DISTANCE, time=0,
                         record=1, best=DISTANCE, besttime=0)
    player.told("ctrl+i", at_any_time(game) + r"\.")
