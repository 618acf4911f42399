"""Looking back at a solve: the review, opened from the context menu, is read by a screen reader
as a table of every step kept with its time, its exact distance and the best turns there were, a
plot and a summary; a step chosen in it shows that step's cube in the main picture, a replay plays
the steps there, Esc puts back the cube as it stands, and the game is as it was. The review fits
on the screen and ends with the program. The words come from the engine, the rows from its review
of the same turns, the review window's own words from its translation."""
import re
import time

import pytest

from form_words import english
from waits import Deadline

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
COPY_SOLUTION = "解をコピー"
COPY_REVIEW = "振り返りをコピー"
REPLAY = "再生"
LANGUAGES = [
    pytest.param(False, {}, id="japanese"),
    pytest.param(True, {"LANGUAGE": "en"}, id="english"),
]
# Each key in the review and the step it chooses, from the last row, the cube as it stands.
STEPPING = [("Home", 0), ("Down", 1), ("Right", 2), ("End", 4), ("Up", 3), ("Left", 2)]
# Where the table has each step's time, which the test cannot know before the program's clock
# has run, and how a time reads.
TIME_COLUMN = 3
# A replay waits no longer than this between two turns, in seconds.
LONGEST_PAUSE = 1
TIME = re.compile(r"(\d+):(\d\d\.\d\d)")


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
    """Gives the review's window the keyboard focus, once it is on the screen beside the main one;
    gives that window."""
    deadline = Deadline(timeout)
    while not (others := [shown for shown in xserver.windows_of(window.program.pid) if shown != window.window]):
        assert not deadline.passed, "the review's window is not on the screen"
        time.sleep(0.02)
    xserver.focus(others[0])
    return others[0]


@pytest.fixture
def opened(window_manager, start_program, xserver):
    """The program under a window manager, the scramble pasted and the review opened by Ctrl+R:
    the program's window, and the review's."""
    window = start_program(at_rest=False)
    xserver.offer_clipboard(SCRAMBLE)
    window.key("ctrl+v")
    window.expect_scene(SCRAMBLED, corner=True)
    window.key("ctrl+r")
    return window, focus_review(window, xserver)


def read_table(application):
    """The review's table as a screen reader reads it: its column headers and its rows of cells."""
    pyatspi = application.reader.pyatspi
    table = application.find("table", lambda node: node.getRole() == pyatspi.ROLE_TABLE).queryTable()
    headers = [table.getColumnHeader(column).name for column in range(table.nColumns)]
    rows = [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
            for row in range(table.nRows)]
    return headers, rows


def without_times(rows):
    return [row[:TIME_COLUMN] + row[TIME_COLUMN + 1:] for row in rows]


def expect_times(rows):
    """Every step but the problem as set has its time, to the hundredth, none earlier than the
    one before."""
    times = [row[TIME_COLUMN] for row in rows]
    assert times[0] == "", f"the problem as set has a time: {times}"
    read = [TIME.fullmatch(made) for made in times[1:]]
    assert all(read), f"not every step's time reads as a time: {times}"
    seconds = [int(made.group(1)) * 60 + float(made.group(2)) for made in read]
    assert seconds == sorted(seconds), f"the times go back: {times}"


def expect_description(application, words, timeout=5):
    """The picture comes to be described in these words."""
    deadline = Deadline(timeout)
    while (described := application.picture.description) != words:
        assert not deadline.passed, f"the picture is described as: {described}"
        application.reader.listen(0.05)


@pytest.mark.screen(width=1920, height=1080)
@pytest.mark.parametrize("english_words, environment", LANGUAGES)
def test_the_review_is_read_as_a_table_and_steps_through_the_cube(reviewed, xserver, scenes, english_words,
                                                                  environment):
    window, application, open_the_review = reviewed(english_words, environment)
    expected = scenes.review(SCRAMBLED, KEPT, english=english_words)
    distances = [int(row[3]) for row in expected.rows]
    assert any(after > before for before, after in zip(distances, distances[1:])), \
        "the turns typed make no detour to look back on"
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
    copy_name = english()[COPY_SOLUTION] if english_words else COPY_SOLUTION
    [copy] = [node for node in descendants(review)
              if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == copy_name]
    copy.queryAction().doAction(0)
    deadline = Deadline(5)
    while xserver.clipboard() != expected.solution:
        assert not deadline.passed, f"the clipboard holds {xserver.clipboard()!r}, not the solution"
        application.reader.listen(0.05)

    headers, rows = read_table(application)
    assert without_times(rows) == expected.rows
    expect_times(rows)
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


# Each step's time is when its turn ended, as the result's time is: the first face turn's comes
# after the clock started with it, the solving turn's is the result's to the hundredth.
@pytest.mark.screen(width=1920, height=1080)
def test_each_steps_time_is_when_its_turn_ended(start_accessible, xserver, window_manager):
    window, application = start_accessible()
    xserver.offer_clipboard("R R")
    window.key("ctrl+v")
    window.expect_scene("RR", corner=True)
    for made in ["RRR", "RRRR"]:
        window.key("6")
        window.expect_scene(made, corner=True)
    result = TIME.search(window.title())
    assert result, f"the title tells no result: {window.title()!r}"
    open_review(window, application, False)
    times = [row[TIME_COLUMN] for row in read_table(application)[1]]
    first = TIME.fullmatch(times[1])
    assert first and (int(first.group(1)), float(first.group(2))) > (0, 0), f"the first turn's time is {times[1]!r}"
    assert times[-1] == result.group(0), f"the solving turn's time is {times[-1]!r}, the result's {result.group(0)!r}"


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
    expected, deadline = scenes.review(SCRAMBLED, "XY").rows, Deadline(5)
    while without_times(rows := read_table(application)[1]) != expected:
        assert not deadline.passed, f"the review's rows are {without_times(rows)}, not {expected}"
        application.reader.listen(0.05)
    # Turned before the clock started, the whole cube has no time.
    assert [row[TIME_COLUMN] for row in rows] == ["", "", ""]


# Space on the table plays the steps from the problem as set to the last on the main picture,
# the table following; once at the end, a step chosen shows, Esc puts back the cube as it stands
# and the game is as it was.
@pytest.mark.screen(width=1920, height=1080)
def test_space_replays_the_steps_on_the_main_picture(reviewed, xserver, scenes):
    window, application, open_the_review = reviewed()
    open_the_review()
    focus_review(window, xserver)
    window.key("space")
    # The problem is held a second before it turns, and no pause between two turns is longer.
    for step in range(len(KEPT) + 1):
        window.await_scene(SCRAMBLED + KEPT[:step], corner=True, held=LONGEST_PAUSE)
    window.expect_scene(SCRAMBLED + KEPT, corner=True)
    expect_description(application, scenes.review(SCRAMBLED, KEPT).steps[-1])
    window.key("Home")
    window.expect_scene(SCRAMBLED, corner=True)
    window.key("Escape")
    window.expect_scene(SCRAMBLED + KEPT, corner=True)
    expect_description(application, scenes.describe(SCRAMBLED + KEPT))
    window.expect_title(scenes.title_at_any_time(stage="playing", level="given", count=FACE_TURNS_KEPT))
    xserver.focus(window.window)
    window.key("ctrl+z")
    window.expect_scene(SCRAMBLED + KEPT[:-1], corner=True)


def comes_to_show_pressed(button, pressed, pyatspi, timeout=5):
    """Whether the checkable button comes to show itself pressed, or released, as asked."""
    deadline = Deadline(timeout)
    while button.getState().contains(pyatspi.STATE_CHECKED) != pressed:
        if deadline.passed:
            return False
        time.sleep(0.02)
    return True


# Each of the review's buttons and rows, pressed through its accessible action as a screen reader
# or a voice control presses it, does what a click does: 再生, whose action Qt names Toggle, plays
# the steps and shows itself pressed while they play and only then; the solve is copied; a row
# shows its step.
@pytest.mark.screen(width=1920, height=1080)
def test_the_reviews_buttons_pressed_through_their_actions_do_what_a_click_does(reviewed, xserver, scenes):
    window, application, open_the_review = reviewed()
    review = open_the_review()
    pyatspi = application.reader.pyatspi
    buttons = {node.name: node for node in descendants(review)
               if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)}
    replay = buttons[REPLAY]
    replay.queryAction().doAction(0)
    for step in range(len(KEPT)):
        window.await_scene(SCRAMBLED + KEPT[:step], corner=True, patience=LONGEST_PAUSE + 1)
        assert comes_to_show_pressed(replay, True, pyatspi), f"{REPLAY} is not shown pressed while step {step} plays"
    window.await_scene(SCRAMBLED + KEPT, corner=True, patience=LONGEST_PAUSE + 1)
    assert comes_to_show_pressed(replay, False, pyatspi), f"{REPLAY} is still shown pressed after the replay"

    expected = scenes.review(SCRAMBLED, KEPT)
    buttons[COPY_REVIEW].queryAction().doAction(0)
    deadline = Deadline(5)
    while not (copied := xserver.clipboard().split("\n"))[0] == expected.scramble:
        assert not deadline.passed, f"the clipboard holds {copied!r}, not the solve"
        application.reader.listen(0.05)
    assert [line.split(" // ")[0] for line in copied[1:]] == [row[1] for row in expected.rows[1:]], copied

    # A row's cell, pressed through its action (Toggle, which selects it), chooses its step.
    table = application.find("table", lambda node: node.getRole() == pyatspi.ROLE_TABLE).queryTable()
    table.getAccessibleAt(1, 0).queryAction().doAction(0)
    window.expect_scene(SCRAMBLED + KEPT[:1], corner=True)


# After a single turn the replay plays that one step: the problem as set, then the turn to the
# cube as it stands.
@pytest.mark.screen(width=1920, height=1080)
def test_space_replays_a_single_step(reviewed, xserver, scenes):
    window, application, open_the_review = reviewed(typed=[("6", "R")])
    open_the_review()
    focus_review(window, xserver)
    window.key("space")
    window.await_scene(SCRAMBLED, corner=True, patience=LONGEST_PAUSE + 1)
    window.await_scene(SCRAMBLED + "R", corner=True, patience=LONGEST_PAUSE + 1)
    expect_description(application, scenes.review(SCRAMBLED, "R").steps[-1])


# The notation's letters as the scene dumper names the same turns.
SCENE_LETTERS = str.maketrans("UDxyz", "TOXYZ")


# Space pauses a replay after the turn it is showing, even where the turns follow one another at
# once, as the program's solve made them: the key does not wait for the end.
@pytest.mark.screen(width=1920, height=1080)
def test_space_pauses_a_replay_after_the_turn_it_is_showing(reviewed, xserver):
    window, application, open_the_review = reviewed(typed=[("6", "R")])
    window.key("shift+h")
    window.expect_solved_cube(window.wait_for_rest())
    open_the_review()
    rows = read_table(application)[1]
    turns = "".join(row[1].translate(SCENE_LETTERS) for row in rows[1:])
    assert len(turns) > 6, f"the program solved it in too few turns to pause in: {turns}"
    focus_review(window, xserver)
    window.key("Home")
    window.expect_scene(SCRAMBLED, corner=True)
    window.key("space")
    # The player's turn, then the program's first setting off after it.
    first = window.expected(SCRAMBLED + turns[:1])
    window.await_scene(SCRAMBLED + turns[:1], corner=True, held=LONGEST_PAUSE)
    deadline = Deadline(LONGEST_PAUSE + 1)
    while window.shows(window.shot(), first, True):
        assert not deadline.passed, "the replay stays on the player's turn"
        time.sleep(0.01)
    window.key("space")
    shot = window.wait_for_rest()
    shown = [step for step in range(len(turns) + 1)
             if window.shows(shot, window.expected(SCRAMBLED + turns[:step]), True)]
    assert shown and 2 <= shown[0] <= 4, f"paused at step {shown} of {len(turns)}"


# The review stays on the screen's usable area, its frame too: beside the main window where there
# is room, over it where there is not, and no taller than the screen, its table scrolling.
@pytest.mark.parametrize("screen", [
    pytest.param((1280, 1024), id="1280x1024", marks=pytest.mark.screen(width=1280, height=1024)),
    pytest.param((640, 480), id="640x480", marks=pytest.mark.screen(width=640, height=480)),
])
def test_the_review_and_its_frame_fit_on_the_screen(opened, xserver, screen):
    _, review = opened
    width, height = screen
    deadline = Deadline(5)
    while True:
        frame, inner = xserver.frame(review), xserver.geometry(review)
        fits = frame.x >= 0 and frame.y >= 0 and frame.x + frame.width <= width and frame.y + frame.height <= height
        if fits or deadline.passed:
            break
        time.sleep(0.05)
    assert fits, f"on a {width}x{height} screen the review's frame is {frame}"
    assert frame != inner, "the window manager put no frame round the review"


# On a screen with no room for the review's table, the review still opens, its table as narrow as
# it can be, and Qt has nothing to say of it.
@pytest.mark.screen(width=1, height=1)
def test_on_a_screen_of_one_pixel_the_review_opens_without_a_warning(start_program, xserver):
    window = start_program(at_rest=False)
    xserver.offer_clipboard(SCRAMBLE)
    window.key("ctrl+v")
    window.wait_for_rest()
    window.key("6")
    window.wait_for_rest()
    window.key("ctrl+r")
    focus_review(window, xserver)
    window.key("Home")
    window.wait_for_rest()
    assert window.program.messages() == []


# A screen reader follows an event up to the application, asking each object where it stands in
# its parent, as Orca does for a scroll bar's when the review's table scrolls: the table answers
# for its cells and headers alone, and Qt has nothing to say of the scroll bar's frame.
@pytest.mark.screen(width=640, height=480)
def test_a_screen_reader_following_the_tables_scroll_bar_gets_no_warning_from_qt(reviewed, xserver, screen_reader,
                                                                                 scenes):
    window, application, open_the_review = reviewed()
    expected = scenes.review(SCRAMBLED, KEPT)
    pyatspi = screen_reader.pyatspi
    scrolled = []

    def heard(event):
        scrolled.append(event.source)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-value")
    try:
        open_the_review()
        focus_review(window, xserver)
        # The review covers the main window there: each step chosen is seen in the picture's words.
        for key, step in [("Home", 0), ("End", len(KEPT))]:
            window.key(key)
            expect_description(application, expected.steps[step])
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-value")
    assert [source.getRole() for source in scrolled][:1] == [pyatspi.ROLE_SCROLL_BAR], "the table did not scroll"
    for source in scrolled:
        node = source
        while node is not None:
            node.getIndexInParent()
            node = node.parent
    assert window.program.messages() == []


# 終了, or the window manager's close, while the review is open ends the program, the review with
# it.
@pytest.mark.parametrize("key", ["x", "alt+F4"])
def test_quitting_with_the_review_open_ends_the_program(opened, xserver, key):
    window, _ = opened
    xserver.focus(window.window)
    window.key(key)
    assert window.program.wait_for_exit(f"{key} with the review open") == 0
