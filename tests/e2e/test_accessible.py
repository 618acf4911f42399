"""The program as a screen reader meets it, through the accessibility interface (AT-SPI):
its names, the picture's description and its announcements, and presses of its buttons."""
import pytest

import waits
from accessibility import GONE
from program import MIXED_INPUT_SCENE


def test_a_press_during_a_turn_is_carried_out_after_it_once(start_accessible, screen_reader):
    window, application = start_accessible()
    window.key("8")
    screen_reader.listen(0.15)
    application.press("6 右面 R")
    window.expect_scene("TR")
    # At rest it is carried out at once, and animated.
    with window.drawings() as drawn:
        application.press("6 右面 R")
        window.expect_scene("TRR")
    window.expect_animated(drawn)


def test_input_made_during_a_turn_runs_in_order_while_a_screen_reader_listens(start_accessible):
    window, _ = start_accessible()
    window.key("8")
    window.await_scene("T")
    # As in the test without a screen reader: in any other order these turns leave another cube.
    # The screen reader hears each key first and hands it back within moments, while the window
    # lives: it waits then in its place among the clicks.
    window.make_mixed_input()
    window.expect_scene(MIXED_INPUT_SCENE)


def test_the_picture_is_described_and_announced_after_each_operation(start_accessible, screen_reader, scenes):
    window, application = start_accessible()
    assert application.window.name == "テスマルキューブ", f"the window is named {application.window.name!r}"
    picture = application.picture
    assert (picture.getRoleName(), picture.name) == ("image", "キューブ"), \
        f"the picture is a {picture.getRoleName()} named {picture.name!r}"
    assert picture.description == scenes.describe(""), f"the solved cube is described as: {picture.description}"
    # Described after the operation, not during its animation, which lasts its frames' refreshes
    # however fast the build.
    window.key("6")
    screen_reader.listen(0.05)
    assert application.described() == [], f"described during the turn: {application.described()}"
    assert application.described(at_least=1) == [scenes.describe("R")], f"after R: {application.described()}"
    assert picture.description == scenes.describe("R"), f"after R the cube is described as: {picture.description}"
    application.press("0 原形")
    application.described(at_least=2)
    # Once, and nothing more.
    screen_reader.listen(waits.seconds(0.5))
    assert application.described()[1:] == [scenes.describe("")], f"after the reset: {application.described()}"
    assert picture.description == scenes.describe(""), f"after the reset the cube is described as: {picture.description}"


@pytest.mark.parametrize("presses, close, carried_out", [
    pytest.param(["6 右面 R", "5 前面 F"], None, ["T", "TR", "TRF"], id="presses-on-two-buttons"),
    pytest.param(["6 右面 R", "5 前面 F", "X 終了", "4 左面 L"], None, ["T", "TR", "TRF"],
                 id="presses-then-the-exit-button"),
    pytest.param(["6 右面 R", "5 前面 F"], "window manager", ["T", "TR", "TRF"], id="presses-then-a-close"),
])
def test_requests_from_outside_during_a_turn_run_in_the_order_they_came(
        request, start_accessible, screen_reader, xserver, scenes, presses, close, carried_out):
    # A screen reader's presses and a window manager's close come in other than as user input,
    # and are held while a turn runs; then each runs in turn, and nothing after a close.
    if close:
        request.getfixturevalue("window_manager")
    window, application = start_accessible()
    pressers = [application.presser(name) for name in presses]
    # Beforehand, so that the screen reader listens from the first turn to the exit.
    expected = [scenes.announce(turns) for turns in carried_out]
    window.key("8")
    screen_reader.listen(0.05)
    for press in pressers:
        press()
    if close:
        # Once the presses have become clicks, which Qt makes a moment later.
        screen_reader.listen(waits.seconds(0.15))
        xserver.ask_window_manager_to_close(window.window)
    if close or "X 終了" in presses:
        assert window.program.wait_for_exit(f"presses of {presses} and a close", pause=screen_reader.listen) == 0
        # Each announcement is read while the next operation runs; the last, made just before
        # the program ends, is read only when the reader is quicker than the exit.
        if application.announced()[-1:] == [GONE]:
            expected[-1] = GONE
    else:
        window.expect_scene(carried_out[-1])
    heard = application.announced(at_least=len(expected))
    assert heard == expected, f"after {presses}{' and a close' if close else ''} the announcements were of " \
                              f"{[as_turns(text, scenes, carried_out) for text in heard]}, not {carried_out}"


# A screen reader on a busy machine reads an announcement's words only when it gets round to
# it, after the next operation may have been announced. Three turns typed at once are
# announced about a turn's time apart, less than this listener is late.
def test_a_late_listener_hears_each_announcement_in_its_own_words(start_accessible, screen_reader, scenes):
    lateness = waits.seconds(0.4)
    carried_out = ["T", "TR", "TRF"]
    expected = [scenes.announce(turns) for turns in carried_out]
    with screen_reader.late_listener(lateness) as late:
        window, application = start_accessible()
        window.key("8", "6", "5")
        window.expect_scene("TRF")
        heard = application.announced(late, at_least=len(expected))
    assert heard == expected, f"a listener {lateness} s late heard the announcements of " \
                              f"{[as_turns(text, scenes, carried_out) for text in heard]}"


def as_turns(text, scenes, candidates):
    """Names an announcement by the turns it follows, among those expected, for a message."""
    return next((turns for turns in candidates if scenes.announce(turns) == text), text)


MENU = [("元に戻す", "Ctrl+Z"), ("やり直す", "Ctrl+Shift+Z"), ("ヒント", "H"), ("解く", "Shift+H"), ("問題（易）", ""),
        ("問題（中）", ""), ("問題（難）", ""), ("距離を選んだ問題", ""), ("問題を貼り付け", "Ctrl+V"),
        ("手順をコピー", "Ctrl+C"), ("問題をコピー", "Ctrl+Shift+C"), ("面に文字", "C"), ("効果音", ""),
        ("振り返り", "Ctrl+R"), ("読み上げ", "")]


# The menu is read as menus are: its items with their keys, an item with nothing to do not
# sensitive; an item run from it does what its key does.
@pytest.mark.parametrize("opening", ["Menu", "shift+F10", "right button"])
def test_the_context_menu_is_read_as_a_menu_and_runs_its_items(start_accessible, screen_reader, opening):
    window, application = start_accessible()
    window.key("6")
    window.expect_scene("R")
    if opening == "right button":
        window.click("ImageTesmar", button=3)
    else:
        window.key(opening)
    items = application.menu_items()
    assert [(item.name, shortcut) for item, shortcut, _ in items] == MENU, items
    assert [sensitive for _, _, sensitive in items] == [True, False, True, True, True, True, True, True, True, True,
                                                        False, True, True, False, True], items
    items[0][0].queryAction().doAction(0)
    # Back at the solved cube, which the corner says.
    window.expect_scene("", corner=True)
    window.key("shift+F10")
    items = application.menu_items()
    assert [sensitive for _, _, sensitive in items][:2] == [False, True], items
    window.key("Escape")


# Each distance from solved is an item of a submenu; one run from there sets a problem that far.
def test_a_problem_at_a_distance_is_set_from_its_submenu(start_accessible, scenes):
    window, application = start_accessible()
    window.key("shift+F10")
    items = application.menu_items()
    # The item holds its submenu, which holds the distances.
    distances = [item for item, _, _ in items if item.name == "距離を選んだ問題"][0][0]
    assert [item.name for item in distances] == [f"{distance} 手" for distance in range(1, 20)]
    heard = len(application.announced())
    title = scenes.title(stage="playing", level="distance", distance=7)
    level = scenes.announce("", stage="playing", level="distance", distance=7).removesuffix(scenes.describe(""))
    distances[6].queryAction().doAction(0)
    assert application.announcement_after(heard).startswith(level), application.announced()
    window.wait_for_rest()
    window.expect_title(title)
    window.key("h")
    window.expect_title([scenes.title(stage="playing", level="distance", distance=7, left=7, face=face)
                         for face in "RTF"])



# The questions of the submenu 読み上げ, each with its key held with Ctrl, the faces as the
# description reads them; and what each answers, after the turns made from solved.
QUESTIONS = [("前面 F", "Ctrl+5", "F"), ("右面 R", "Ctrl+6", "R"), ("上面 T", "Ctrl+8", "T"), ("後面 B", "Ctrl+9", "B"),
             ("左面 L", "Ctrl+4", "L"), ("下面 O", "Ctrl+2", "O"), ("キューブ全体", "Ctrl+0", "cube"),
             ("問題の状況", "Ctrl+I", "game"), ("最後の読み上げ", "Ctrl+L", "again")]


def answers(scenes, turns):
    """What each question is answered after the turns, outside a problem; the last words again
    are the game's, asked just before."""
    told = [scenes.answer(turns, question) for _, _, question in QUESTIONS[:-1]]
    return told + told[-1:]


# The questions are read as a submenu, each item with its key; one pressed from there, as a
# screen reader's user presses it, is answered as its key is, on the main keys or the keypad.
def test_the_questions_are_read_from_their_submenu_and_answered(start_accessible, screen_reader, scenes):
    window, application = start_accessible()
    window.key("6")
    window.expect_scene("R")
    heard = len(application.announced(at_least=1))
    expected = answers(scenes, "R")
    for at, (name, key, _) in enumerate(QUESTIONS):
        window.key("shift+F10")
        # The item holds its submenu, which holds the questions.
        questions = [item for item, _, _ in application.menu_items() if item.name == "読み上げ"][0][0]
        assert [(item.name, item.queryAction().getKeyBinding(0)) for item in questions] == \
               [(name, key) for name, key, _ in QUESTIONS]
        questions[at].queryAction().doAction(0)
        assert application.announcement_after(heard) == expected[at], name
        heard += 1
    for keys in ([f"ctrl+{key[-1].lower()}" for _, key, _ in QUESTIONS],
                 [f"ctrl+KP_{key[-1]}" if key[-1].isdigit() else f"ctrl+{key[-1].lower()}" for _, key, _ in QUESTIONS]):
        for key, words in zip(keys, expected):
            window.key(key)
            assert application.announcement_after(heard) == words, key
            heard += 1
    # Nothing changed: the cube is as the turn left it, with nothing in the corner.
    window.expect_scene("R")
