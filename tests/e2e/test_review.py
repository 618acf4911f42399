"""Looking back at a solve: the review, opened from the context menu, is read by a screen reader
as a table of every step kept with its exact distance, a plot and a summary; a step chosen in it
shows that step's cube in the main picture, Esc puts back the cube as it stands, and the game is
as it was. The words come from the engine, the rows from its review of the same turns."""
import time

import pytest

from form_words import english

SCRAMBLE = "R U2 F' x"
# The same in the scene dumper's letters, each a clockwise quarter turn: U is our top, T.
SCRAMBLED = "RTTFFFX"
# Two face turns, a whole-cube turn, two more face turns and the last taken back, each key with
# the turns it leaves made: a key's order among others is not kept while a screen reader
# listens, so each is awaited.
TYPED = [("6", "R"), ("8", "RT"), ("asterisk", "RTX"), ("5", "RTXF"), ("9", "RTXFB"), ("ctrl+z", "RTXF")]
KEPT = TYPED[-1][1]
FACE_TURNS_KEPT = 3
REVIEW = "振り返り"
LANGUAGES = [
    pytest.param(False, {}, id="japanese"),
    pytest.param(True, {"LANGUAGE": "en"}, id="english"),
]
# Each key in the review and the step it chooses, from the last row, the cube as it stands.
STEPPING = [("Home", 0), ("Down", 1), ("Right", 2), ("End", 4), ("Up", 3), ("Left", 2)]


@pytest.fixture
def reviewed(request, start_accessible, xserver, screen_reader):
    """Starts the program, pastes the scramble and types the turns; gives the window, the program
    as a screen reader finds it, and what opens the review from the context menu."""
    request.getfixturevalue("window_manager")

    def start(english_words=False, environment=None, typed=TYPED):
        window, application = start_accessible(**(environment or {}))
        xserver.offer_clipboard(SCRAMBLE)
        window.key("ctrl+v")
        window.expect_scene(SCRAMBLED, corner=True)
        for key, made in typed:
            window.key(key)
            window.expect_scene(SCRAMBLED + made, corner=True)
        return window, application, lambda: open_review(window, application, english_words)

    return start


def open_review(window, application, english_words):
    """Runs the context menu's item for the review, named as its window is; gives that window."""
    name = english()[REVIEW] if english_words else REVIEW
    window.key("shift+F10")
    item = [item for item, key, _ in application.menu_items() if key == "Ctrl+R"][0]
    assert item.name == name, f"the menu's item for Ctrl+R is {item.name!r}"
    item.queryAction().doAction(0)
    return application.window_named(name)


def descendants(node):
    for child in node:
        yield child
        yield from descendants(child)


def focus_review(window, xserver, timeout=5):
    """Gives the review's window the keyboard focus, once it is on the screen beside the main one."""
    deadline = time.monotonic() + timeout
    while not (others := [shown for shown in xserver.windows_of(window.program.pid) if shown != window.window]):
        assert time.monotonic() < deadline, "the review's window is not on the screen"
        time.sleep(0.02)
    xserver.focus(others[0])


def read_table(application):
    """The review's table as a screen reader reads it: its column headers and its rows of cells."""
    pyatspi = application.reader.pyatspi
    table = application.find("table", lambda node: node.getRole() == pyatspi.ROLE_TABLE).queryTable()
    headers = [table.getColumnHeader(column).name for column in range(table.nColumns)]
    rows = [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
            for row in range(table.nRows)]
    return headers, rows


def expect_description(application, words, timeout=5):
    """The picture comes to be described in these words."""
    deadline = time.monotonic() + timeout
    while (described := application.picture.description) != words:
        assert time.monotonic() < deadline, f"the picture is described as: {described}"
        application.reader.listen(0.05)


@pytest.mark.screen(width=1920, height=1080)
@pytest.mark.parametrize("english_words, environment", LANGUAGES)
def test_the_review_is_read_as_a_table_and_steps_through_the_cube(reviewed, xserver, scenes, english_words,
                                                                  environment):
    window, application, open_the_review = reviewed(english_words, environment)
    expected = scenes.review(SCRAMBLED, KEPT, english=english_words)
    assert any(row[4] for row in expected.rows), "the turns typed make no detour to look back on"
    # The paste and each key were announced once, which a loaded machine may speak late.
    heard = 1 + len(TYPED)
    review = open_the_review()
    # Opening it announces its summary; the window shows it, with the plot in words beside.
    assert application.announcement_after(heard) == expected.summary
    pyatspi = application.reader.pyatspi
    texts = [node.name for node in descendants(review) if node.getRole() == pyatspi.ROLE_LABEL]
    assert expected.summary in texts, texts
    assert any(expected.solution in text for text in texts), texts
    plot = application.find("chart", lambda node: node.getRole() == pyatspi.ROLE_CHART)
    assert plot.description == expected.plot

    # The shortest solution's button puts it on the clipboard.
    [copy] = [node for node in descendants(review) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    copy.queryAction().doAction(0)
    deadline = time.monotonic() + 5
    while xserver.clipboard() != expected.solution:
        assert time.monotonic() < deadline, f"the clipboard holds {xserver.clipboard()!r}, not the solution"
        application.reader.listen(0.05)

    headers, rows = read_table(application)
    assert rows == expected.rows
    translations = english()
    header_words = set(translations.values() if english_words else translations)
    assert len(set(headers)) == len(headers) and set(headers) <= header_words, headers

    # Each step chosen shows its cube in the main picture, and the picture tells which it is.
    focus_review(window, xserver)
    for key, step in STEPPING:
        window.key(key)
        window.expect_scene(SCRAMBLED + KEPT[:step], corner=True)
        expect_description(application, expected.steps[step])
    window.key("Escape")
    window.expect_scene(SCRAMBLED + KEPT, corner=True)
    expect_description(application, scenes.describe(SCRAMBLED + KEPT, english=english_words))

    # The game is as it was: the count, the clock going on, the last step still to take back.
    window.expect_title(scenes.title_at_any_time(stage="playing", level="given", count=FACE_TURNS_KEPT,
                                                 english=english_words))
    xserver.focus(window.window)
    window.key("ctrl+z")
    window.expect_scene(SCRAMBLED + KEPT[:-1], corner=True)


# An operation on the main window puts the picture back, its corner too, and runs as usual; the
# review follows. Whole-cube turns alone leave the clock unstarted, so the corner stays the same.
@pytest.mark.screen(width=1920, height=1080)
def test_an_operation_puts_the_cube_back_and_the_review_follows_it(reviewed, xserver, scenes):
    window, application, open_the_review = reviewed(typed=[("asterisk", "X")])
    corner = window.shot().area(window.status_corner)
    open_the_review()
    focus_review(window, xserver)
    window.key("Home")
    window.expect_scene(SCRAMBLED, corner=True)
    assert window.shot().area(window.status_corner) != corner, "the corner does not tell the step shown"
    xserver.focus(window.window)
    window.key("plus")
    window.expect_scene(SCRAMBLED + "XY", corner=True)
    assert window.shot().area(window.status_corner) == corner, "the corner does not tell the game again"
    expect_description(application, scenes.describe(SCRAMBLED + "XY"))
    application.reader.listen(0.2)
    assert read_table(application)[1] == scenes.review(SCRAMBLED, "XY").rows
