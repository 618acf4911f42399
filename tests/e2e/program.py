"""The program under test as the tests see it: a process with its messages, and on X its
window, driven and looked at as a person would."""
import os
import re
import subprocess
import time
from dataclasses import dataclass

import waits
from pictures import Picture, save_comparison
from waits import Deadline
from x11 import Rect

# How long a picture must stay the same to count as at rest: a turn draws a frame every
# refresh, a sixtieth of a second, and queued operations follow one another without a pause. It
# is the same for every build: a problem's clock changes the corner every second, so no picture
# stays the same for a second while it runs.
REST = 0.25
# A picture that rests this long on something other than what was expected will not change; like
# every wait, longer for a slower build (waits.py).
WRONG_REST = 1.0
# What the mixed input below leaves, from T.
MIXED_INPUT_SCENE = "TRFLYFO"
# A problem whose shortest solution is 14 face turns, which the program's solve plays over some
# four seconds: as it is pasted, and in the scene dumper's letters.
LONG_SOLVE_SCRAMBLE = "R F U R2 F2 U2 R F U"
LONG_SOLVE_PROBLEM = "RFTRRFFTTRFT"
# How the sanitizers are set, for the program of a sanitizer build; and the last line of each
# of their reports.
SANITIZER_VARIABLES = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
SANITIZER_SUMMARY = re.compile(r"^SUMMARY: \w+Sanitizer", re.MULTILINE)


# A point inside each facelet position as the resting scene shows it; position 16 is half
# hidden behind the cube, so its point is off its centre.
FACELET_POINTS = [(128, 300), (88, 330), (128, 200), (88, 230), (428, 300), (388, 330), (428, 200), (388, 230),
                  (278, 450), (378, 450), (238, 480), (338, 480), (278, 150), (378, 150), (238, 180), (338, 180),
                  (458, 190), (418, 95), (518, 195), (518, 95), (218, 345), (218, 245), (318, 345), (318, 245)]


# The turn of each face, as the scene dumper numbers them: left, right, bottom, top, back, front.
FACE_TURNS = "LROTBF"


class Scenes:
    """The engine's own resting pictures and descriptions of the cube after turns from
    solved, named by letters (L R X O T Y B F Z), from the scene dumper."""

    def __init__(self, tool):
        self.tool = tool
        self._pictures = {}

    def picture(self, turns, ratio=1, letters=None):
        """In device pixels, on a screen of the given device pixel ratio; with letters="ja", "en"
        or another catalogue's language, the faces' letters on the facelets in that language."""
        key = turns, ratio, letters
        if key not in self._pictures:
            scaled = ["--ratio", str(ratio)] if ratio != 1 else []
            lettered = [] if letters is None else ["--letters"] if letters == "ja" else ["--language", letters, "--letters"]
            ppm = subprocess.run([self.tool, *lettered, *scaled, turns], check=True, stdout=subprocess.PIPE).stdout
            self._pictures[key] = Picture.from_ppm(ppm)
        return self._pictures[key]

    def face_points(self, ratio=1):
        """Points a click is tried at, in device pixels of the picture at the ratio: a list of
        (face, kind, x, y), face 0 … 5 (turned by FACE_TURNS) or None for the background, kind
        "inner", "top", "bottom", "left", "right" (pixels of the face's outline) or "beside"."""
        lines = subprocess.run([self.tool, "--faces", str(ratio)], check=True, stdout=subprocess.PIPE,
                               text=True).stdout.splitlines()
        return [(None if face == "none" else int(face), kind, int(x), int(y))
                for face, kind, x, y in (line.split() for line in lines)]

    def switched(self, on, english=False, language=None):
        """What is announced when the letters are switched on, or off."""
        return self._words(*(["--letters"] if on else []), "--switched", english=english, language=language)

    def picture_of_state(self, state):
        """The engine's resting picture of the cube whose positions hold these identities."""
        ppm = subprocess.run([self.tool, "--state", ",".join(map(str, state))], check=True,
                             stdout=subprocess.PIPE).stdout
        return Picture.from_ppm(ppm)

    def describe(self, turns, english=False, language=None):
        return self._words("--describe", turns, english=english, language=language)

    def announce(self, turns, english=False, language=None, **game):
        """What is announced after the last of these turns: the facelets it moved, after what the
        game's facts (see status) make of them."""
        return self._words("--announce", turns, *facts(game), english=english, language=language)

    def answer(self, turns, question, english=False, language=None, **game):
        """What a question is answered after these turns: question a face, by its turn's letter
        (one of FACE_TURNS), "cube", or "game", the game's facts as status has them."""
        return self._words("--answer", turns, question, *facts(game), english=english, language=language)

    def status(self, english=False, language=None, **game):
        """The game's state in words, a line each, from its facts: stage="free", "setting",
        "playing" or "solved", level="easy", "medium" or "hard", count=N face turns counted,
        time=MS on the clock, solved=1 when the turn just made solved the problem, left=N after
        a hint (see the scene dumper)."""
        return self._words("--status", *facts(game), english=english, language=language)

    def hint(self, english=False, language=None, **game):
        """What is announced after a hint."""
        return self._words("--hint", *facts(game), english=english, language=language)

    def title(self, english=False, language=None, **game):
        """The window's title with the game in that state."""
        return self._words("--title", *facts(game), english=english, language=language)

    def title_at_any_time(self, language=None, **game):
        """A pattern of the window's title with the game in that state, whatever its clock
        shows: the test cannot know the second the program's clock is at."""
        fixed = re.escape(self.title(time=0, language=language, **game))
        return re.compile(fixed.replace(re.escape("0:00.00"), r"\d+:\d\d\.\d\d").replace(re.escape("0:00"), r"\d+:\d\d"))

    def review(self, problem, turns, english=False, language=None, **game):
        """The review of the turns made on the problem these turns set from solved, the last
        helped=N of them the program's: its rows as the table shows them but for the time (count,
        notation, words, distance, best turns, mark), its summary, plot, solution and scramble in
        words, and the picture's words while it shows each step."""
        lines = self._words("--review", problem, turns, *facts(game), english=english, language=language).split("\n")
        fields = [line.split("\t") for line in lines]
        named = {row[0]: row[1] for row in fields if row[0] in ("summary", "plot", "solution", "scramble")}
        rows = [row[1:] for row in fields if row[0].isdigit()]
        return Review(rows=rows, summary=named["summary"], plot=named["plot"], solution=named["solution"],
                      scramble=named["scramble"], steps=[row[2] for row in fields if row[0] == "step"])

    def _words(self, *options, english=False, language=None):
        """In Japanese, or in English, or in the language of the catalogue named (de, ru, …)."""
        language = "en" if english else language
        chosen = ["--language", language] if language and language != "ja" else []
        return subprocess.run([self.tool, *chosen, *options], check=True, stdout=subprocess.PIPE,
                              text=True).stdout.rstrip("\n")


@dataclass
class Review:
    rows: list
    summary: str
    plot: str
    solution: str
    scramble: str
    steps: list


def facts(game):
    return [f"{key}={value}" for key, value in game.items()]


def scene_letters(notation):
    """Face turns in standard notation as the scene dumper's letters, each a clockwise quarter
    turn: U is our top, T, and D our bottom, O."""
    quarters = {"": 1, "2": 2, "'": 3}
    return "".join(move[0].translate(str.maketrans("UD", "TO")) * quarters[move[1:]] for move in notation.split())


class Program:
    """One run of the program; what it writes, on stdout or stderr, is kept in a file."""

    def __init__(self, path, environment, output_path):
        self.output_path = output_path
        with open(output_path, "wb") as output:
            self.process = subprocess.Popen([path], env=environment, stdin=subprocess.DEVNULL, stdout=output,
                                            stderr=output)
        self.pid = self.process.pid

    @property
    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self, after, timeout=10, pause=time.sleep):
        """The exit status, once the program has ended after what the argument names."""
        deadline = Deadline(timeout)
        while self.running:
            if deadline.passed:
                raise AssertionError(f"the program is still running {deadline.seconds:g} s after {after}")
            pause(0.02)
        return self.process.returncode

    def messages(self):
        return self.output_path.read_text().splitlines()

    def sanitizer_report(self):
        """What the program wrote, if a sanitizer reported in it."""
        output = self.output_path.read_text(errors="replace")
        return output if SANITIZER_SUMMARY.search(output) else None

    def expect_one_line_and_exit(self, after, status, saying):
        """The program ends after what the argument names with this status and one line, its
        own, that holds the words given."""
        got = self.wait_for_exit(after)
        lines = self.messages()
        assert got == status, f"exit status {got} after {after}; it said {lines}"
        assert len(lines) == 1, f"expected one line after {after}, got {lines}"
        assert lines[0].startswith("TesmarP: "), f"not the program's own line after {after}: {lines[0]!r}"
        for word in saying:
            assert word in lines[0], f"the line after {after} does not say {word}: {lines[0]!r}"

    def stop(self):
        if self.running:
            self.process.kill()
        self.process.wait()


class Window:
    """The program's window on an X server, found by the process that made it, and what a test
    does with it: keys, clicks and drags, and screenshots of the picture compared with the
    engine's. On a screen of a device pixel ratio above 1 the X server's pixels are device
    pixels, and the form's logical ones are turned into them."""

    def __init__(self, program, xserver, layout, scenes, failures, timeout=10, ratio=1):
        self.program, self.xserver, self.layout, self.scenes, self.failures = program, xserver, layout, scenes, failures
        self.ratio = ratio
        # How the test waits between screenshots; a screen reader goes on listening meanwhile.
        self.pause = time.sleep
        deadline = Deadline(timeout)
        while not (windows := xserver.windows_of(program.pid)):
            if not program.running:
                raise AssertionError(f"the program ended with status {program.process.returncode} before its "
                                     f"window showed: {program.messages()}")
            if deadline.passed:
                raise AssertionError(f"no window appeared in {deadline.seconds:g} s")
            time.sleep(0.02)
        self.window = windows[0]
        self.geometry = xserver.geometry(self.window)
        xserver.focus(self.window)

    def position(self):
        """Where the window stands now; moves are followed from here on."""
        self.geometry = self.xserver.geometry(self.window)
        return self.geometry.x, self.geometry.y

    def control(self, name):
        """A control of the form, as it stands on the screen."""
        return self.layout[name].in_device_pixels(self.ratio).moved(self.geometry.x, self.geometry.y)

    @property
    def picture_rect(self):
        """The part of the picture that is on the screen."""
        return self.control("ImageTesmar").clipped(self.xserver.width, self.xserver.height)

    # Input.

    def key(self, *names):
        self.xserver.key(*names)

    def point_at(self, name, below_top=None):
        """To a control's centre, or to the given number of pixels below its top edge."""
        control = self.control(name)
        x, y = control.centre
        self.xserver.move_pointer(x, y if below_top is None else control.y + below_top)

    def click(self, name, button=1):
        self.xserver.click(*self.control(name).centre, button=button)

    def on_picture(self, x, y):
        """Where a device pixel of the picture is on the screen."""
        rect = self.picture_rect
        return rect.x + x, rect.y + y

    def click_picture(self, x, y, button=1):
        """A click at a device pixel of the picture."""
        self.xserver.click(*self.on_picture(x, y), button=button)

    # Screenshots.

    def shot(self):
        return self.xserver.grab(self.picture_rect)

    def expected(self, turns, letters=None):
        """The engine's resting picture after these turns, as much of it as the screen shows;
        with letters ("ja" or "en"), the faces' letters on it."""
        rect = self.picture_rect
        picture = self.scenes.picture(turns, self.ratio, letters).crop(rect.width, rect.height)
        bits = self.xserver.channel_bits
        return picture if bits == (8, 8, 8) else picture.with_channel_bits(bits)

    def wait_for_rest(self, timeout=25):
        """The picture once it has stayed the same for REST: the animation is over."""
        deadline = Deadline(timeout)
        shot, since = self.shot(), time.monotonic()
        while time.monotonic() - since < REST:
            if deadline.passed:
                self.keep({"last": shot})
                raise AssertionError(f"the picture never came to rest in {deadline.seconds:g} s; {self.kept()}")
            self.pause(0.02)
            latest = self.shot()
            if latest != shot:
                shot, since = latest, time.monotonic()
        return shot

    def expect_scene(self, turns, timeout=20, corner=False, letters=None):
        """The picture comes to rest showing the cube after these turns from solved; with corner,
        with the game's state written in its status corner and nothing else changed; with letters
        ("ja" or "en"), the faces' letters on it."""
        expected = self.expected(turns, letters)
        shot, since = self.shot(), time.monotonic()
        deadline, wrong_rest = Deadline(timeout), waits.seconds(WRONG_REST)
        while True:
            rested = time.monotonic() - since
            if self.shows(shot, expected, corner) and rested >= REST:
                return
            if (not self.shows(shot, expected, corner) and rested >= wrong_rest) or deadline.passed:
                where = save_comparison(self.failures(), expected, shot)
                raise AssertionError(f"after {turns!r} the window rests in a picture that differs from the engine's "
                                     f"in {shot.differing_pixels(expected)} pixels, {'with' if corner else 'without'} "
                                     f"the game's state in its corner; pictures in {where}")
            self.pause(0.02)
            latest = self.shot()
            if latest != shot:
                shot, since = latest, time.monotonic()

    def shows(self, shot, expected, corner):
        """Whether the screenshot is the engine's picture, with text in the status corner when
        corner is true and nothing there when it is not."""
        if not corner:
            return shot == expected
        area = self.status_corner
        return shot.without(area) == expected.without(area) and shot.area(area) != expected.area(area)

    @property
    def status_corner(self):
        """Where the game's state is written, in the picture."""
        picture = self.layout["ImageTesmar"]
        return self.layout["StatusCorner"].moved(-picture.x, -picture.y)

    def expect_cube_as_the_engine_draws_it(self, shot, corner):
        """The screenshot is the engine's picture of the cube it shows, with the game's state
        written in the corner, or nothing there, as corner says. The cube is read from the
        facelets' colours: the picture depends on nothing else."""
        colours = [self.scenes.picture("").pixel(x, y) for x, y in FACELET_POINTS[::4]]
        seen = [shot.pixel(x, y) for x, y in FACELET_POINTS]
        if sorted(seen) != sorted(colours * 4):
            self.keep({"cube": shot})
            raise AssertionError(f"the picture shows no cube of the six colours; {self.kept()}")
        counts = [0] * 6
        state = []
        for colour in seen:
            face = colours.index(colour)
            state.append(4 * face + counts[face])
            counts[face] += 1
        rect = self.picture_rect
        expected = self.scenes.picture_of_state(state).crop(rect.width, rect.height)
        if not self.shows(shot, expected, corner):
            where = save_comparison(self.failures(), expected, shot)
            raise AssertionError(f"the window differs from the engine's picture of its cube in "
                                 f"{shot.differing_pixels(expected)} pixels, {'with' if corner else 'without'} the "
                                 f"game's state in its corner; pictures in {where}")

    def await_scene(self, turns, timeout=20, corner=False, patience=WRONG_REST, held=0):
        """Seconds until the picture first shows the cube after these turns from solved, with
        corner as expect_scene has it; it may rest on others meanwhile for up to patience seconds
        at a time, and `held` seconds more that the program holds a picture on purpose, which no
        build makes longer."""
        expected = self.expected(turns)
        start, deadline, patience = time.monotonic(), Deadline(timeout), held + waits.seconds(patience)
        shot, since = self.shot(), start
        while not self.shows(shot, expected, corner):
            if time.monotonic() - since >= patience or deadline.passed:
                where = save_comparison(self.failures(), expected, shot)
                raise AssertionError(f"the cube never showed {turns!r} but rests in a picture that differs from it in "
                                     f"{shot.differing_pixels(expected)} pixels; pictures in {where}")
            latest = self.shot()
            if latest != shot:
                shot, since = latest, time.monotonic()
        return time.monotonic() - start

    def solve(self, timeout=10):
        """Shift+H on the problem at rest, until the program's solve has begun to show."""
        problem = self.shot()
        self.key("shift+h")
        deadline = Deadline(timeout)
        while self.shot() == problem:
            if deadline.passed:
                raise AssertionError(f"the solve showed no frame in {deadline.seconds:g} s")
            self.pause(0.01)

    def drawings(self):
        """The frames and pictures drawn over the picture from now on, each counted as the X
        server saw it drawn, until the end of the block: `with window.drawings() as drawn:`."""
        return self.xserver.drawings(self.window, self.layout["ImageTesmar"].in_device_pixels(self.ratio))

    @staticmethod
    def expect_animated(drawn, turns=1):
        """The picture was drawn at least ten times a turn while it turned: each turn was animated,
        not only put in its place."""
        assert drawn.count >= 10 * turns, \
            f"the picture was drawn {drawn.count} times during {turns} turn{'s' if turns > 1 else ''}"

    def make_mixed_input(self):
        """Three keys and three clicks, one after another; from T, they leave MIXED_INPUT_SCENE
        only when carried out in this order, one at a time."""
        for key, button in [("6", "ButtonZp"), ("4", "ButtonYpm"), ("5", "ButtonYm")]:
            self.key(key)
            self.click(button)

    def title(self):
        return self.xserver.title(self.window)

    def expect_title(self, title, timeout=5):
        """The task bar comes to show this name, one that the pattern matches, or one of those
        listed; gives it."""
        def shows(name):
            if name is None:
                return False
            if isinstance(title, list):
                return name in title
            return title.fullmatch(name) if isinstance(title, re.Pattern) else name == title

        deadline = Deadline(timeout)
        while not shows(shown := self.title()):
            if deadline.passed:
                raise AssertionError(f"the task bar shows {shown!r}, not {getattr(title, 'pattern', title)!r}, "
                                     f"{deadline.seconds:g} s on")
            self.pause(0.02)
        return shown

    def expect_solved_cube(self, picture):
        """The picture at rest shows every face in one colour, whichever way the cube faces."""
        faces = [{picture.pixel(x, y) for x, y in FACELET_POINTS[4 * face:4 * face + 4]} for face in range(6)]
        if any(len(colours) != 1 for colours in faces):
            self.keep({"cube": picture})
            raise AssertionError(f"the cube is not solved: its faces show {faces}; {self.kept()}")

    def expect_consistent_cube(self, picture):
        """The picture at rest shows each of six colours on exactly four facelets."""
        colours = [picture.pixel(x, y) for x, y in FACELET_POINTS]
        counts = sorted(colours.count(colour) for colour in set(colours))
        if counts != [4] * 6:
            self.keep({"cube": picture})
            raise AssertionError(f"the cube's colours do not add up: {sorted(set(colours))} seen "
                                 f"{counts} times; {self.kept()}")

    def keep(self, pictures):
        for name, picture in pictures.items():
            self.failures().mkdir(parents=True, exist_ok=True)
            picture.save_png(self.failures() / f"{name}.png")

    def kept(self):
        return f"pictures in {self.failures()}"


def layout_from_json(places):
    return {name: Rect(place["x"], place["y"], place["width"], place["height"]) for name, place in places.items()}


def sanitizer_settings():
    """The sanitizers' settings the tests were started with, for a program started with an
    environment of its own."""
    return {name: os.environ[name] for name in SANITIZER_VARIABLES if name in os.environ}
