"""Fixtures for the end-to-end tests: the program under test and the helper tools, a private
X server of a given size and depth, a window manager, an accessibility bus, a headless sway, a
sound server of the tests' own with what it plays recorded, and the program started with its
window found.

The program and the tools come from a build tree (--build-dir, default build/ at the top of
the repository); --program names another program, and --installed the one a Debian package
installs. A failing comparison keeps its pictures under the build tree, in
tests/e2e-failures/<file>.<test>/, and says so.
"""
import json
import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

import waits
from accessibility import AccessibilityBus, ScreenReader
from program import Program, Scenes, Window, layout_from_json, sanitizer_settings
from sound import SoundServer
from wayland import Sway
from x11 import WindowManager, XServer

REPOSITORY = Path(__file__).resolve().parents[2]
# The environment the tests were started in, before the screen reader joins its own bus.
STARTING_ENVIRONMENT = dict(os.environ)
INSTALLED_PROGRAM = "/usr/games/TesmarP"
DESKTOP_ENTRY = "org.tesmar.TesmarP.desktop"
# How long a window just shown may wait for its first paint: the sanitizers' build drawing four
# times the pixels at a ratio of 2 on a loaded machine has been seen to take over a second.
FIRST_PAINT_PATIENCE = 5


def pytest_addoption(parser):
    group = parser.getgroup("tesmar", "the program under test")
    group.addoption("--build-dir", default=os.environ.get("TESMAR_BUILD", str(REPOSITORY / "build")),
                    help="build tree with the helper tools in tests/ (TESMAR_BUILD; default build/)")
    group.addoption("--program", default=os.environ.get("TESMAR_PROGRAM"),
                    help="the program under test (TESMAR_PROGRAM; default the build tree's TesmarP)")
    group.addoption("--installed", action="store_true",
                    help=f"test the installed {INSTALLED_PROGRAM} and its desktop entry")
    group.addoption("--sanitized", action="store_true",
                    help="the program is built with the sanitizers: slower, so every wait is longer")


def pytest_configure(config):
    if config.getoption("--sanitized"):
        waits.for_the_sanitizers()
    config.addinivalue_line("markers", "screen(width=1280, height=1024, depth=24, reset=False): the X server's "
                                       "screen, and whether it resets when its last client leaves")
    config.addinivalue_line("markers", "output(scale=1): the device pixels to a logical one of sway's output")


class Setup:
    """What the options name: where the program, its desktop entry and the tools are."""

    def __init__(self, config):
        self.build = Path(config.getoption("--build-dir")).resolve()
        self.installed = config.getoption("--installed")
        self.sanitized = config.getoption("--sanitized")
        program = config.getoption("--program")
        self.program = Path(program or (INSTALLED_PROGRAM if self.installed else self.build / "TesmarP"))
        self.desktop_entry = (Path("/usr/share/applications") if self.installed else REPOSITORY / "packaging") / DESKTOP_ENTRY
        self.tools = self.build / "tests"
        self.failures = self.tools / "e2e-failures"

    def tool(self, name):
        path = self.tools / name
        if not path.exists():
            pytest.fail(f"{path} is missing: build it first (cmake --build {self.build} --target {name})")
        return path


@pytest.fixture(scope="session")
def setup(pytestconfig):
    setup = Setup(pytestconfig)
    if not setup.program.exists():
        pytest.fail(f"no program to test at {setup.program}")
    return setup


@pytest.fixture(scope="session")
def layout(setup):
    """Where the form and each of its controls stand inside the window, as the form itself
    says: name -> Rect, ImageTesmar being the picture and FormTesmar the form."""
    places = subprocess.run([setup.tool("tesmar_layout")], check=True, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL).stdout
    return layout_from_json(json.loads(places))


@pytest.fixture(scope="session")
def scenes(setup):
    return Scenes(setup.tool("tesmar_scene"))


@pytest.fixture
def failures(request, setup):
    """Where this test keeps the pictures of a failure; emptied of an earlier run's."""
    # test_turns.py::test_queued[a] keeps its pictures in test_turns.test_queued_a_.
    directory = setup.failures / re.sub(r"[^\w.-]+", "_", request.node.nodeid.replace(".py::", "."))
    shutil.rmtree(directory, ignore_errors=True)
    return lambda: directory


@pytest.fixture
def xserver(request):
    """A private Xvfb; the test's screen marker gives its size and depth."""
    marker = request.node.get_closest_marker("screen")
    options = {"width": 1280, "height": 1024, "depth": 24, "reset": False, **(marker.kwargs if marker else {})}
    server = XServer(**options)
    yield server
    server.stop()


@pytest.fixture
def second_xserver():
    """Another private Xvfb of the default screen, for a second program beside the first."""
    server = XServer(1280, 1024, 24)
    yield server
    server.stop()


@pytest.fixture
def window_manager(xserver):
    manager = WindowManager(xserver)
    yield manager
    manager.stop()


@pytest.fixture
def work():
    """A folder of the test's own, short to name, since sockets are made in it."""
    folder = Path(tempfile.mkdtemp(prefix="tesmar-e2e-"))
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


@pytest.fixture
def runtime_dir(work):
    runtime = work / "runtime"
    runtime.mkdir(mode=0o700)
    return runtime


@pytest.fixture
def environment(runtime_dir):
    """The program's environment: nothing of a desktop the tests may be run from, whose screen
    reader, say, would see the program and change how it takes keys, whose language would
    change its words, and whose sound server would play its sounds; it speaks Japanese, as in
    the C locale, unless a test says otherwise."""
    environment = {key: value for key, value in STARTING_ENVIRONMENT.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                                  "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "LANGUAGE", "LC_ALL",
                                  "LC_MESSAGES", "PULSE_SERVER")}
    environment["XDG_RUNTIME_DIR"] = str(runtime_dir)
    environment["LANG"] = "C.UTF-8"
    return environment


@pytest.fixture
def run_program(setup, environment, work):
    """Starts the program with these changes to its environment; every run ends with the test."""
    runs = []

    def run(**changes):
        output = work / f"output-{len(runs)}"
        runs.append(Program(setup.program, {**environment, **changes}, output))
        return runs[-1]

    yield run
    for program in runs:
        program.stop()
    # Whatever the test saw, a sanitizer's report fails it.
    reports = [report for program in runs if (report := program.sanitizer_report())]
    if reports:
        pytest.fail("the sanitizers reported:\n" + "\n".join(reports))


@pytest.fixture
def sound_server(work):
    """PulseAudio with a sink that plays to nowhere; the program reaches it through the
    environment it gives."""
    server = SoundServer(work / "sound")
    yield server
    server.stop()


@pytest.fixture
def streams(sound_server):
    """The sounds the sound server is given to play from now on, each by its event id."""
    streams = sound_server.watch()
    yield streams
    streams.stop()


@pytest.fixture
def recording(sound_server):
    """What the sound server plays from now on."""
    recording = sound_server.record()
    yield recording
    recording.stop()


@pytest.fixture
def start_program(run_program, xserver, layout, scenes, failures):
    """Starts the program on the X server, or on the one given, and finds its window; with
    at_rest, once its picture shows the solved cube; with a ratio, scaled by Qt to that many
    device pixels to a logical one."""

    def start(at_rest=True, on=None, ratio=1, **changes):
        server = on or xserver
        if ratio != 1:
            changes["QT_SCALE_FACTOR"] = str(ratio)
        window = Window(run_program(DISPLAY=server.name, **changes), server, layout, scenes, failures, ratio=ratio)
        if at_rest:
            # Until its first paint the window is black, for as long as a loaded machine takes.
            window.await_scene("", patience=FIRST_PAINT_PATIENCE)
            window.expect_scene("")
        return window

    return start


@pytest.fixture(scope="session")
def accessibility_bus():
    runtime = Path(tempfile.mkdtemp(prefix="tesmar-bus-"))
    bus = AccessibilityBus(runtime)
    yield bus
    bus.stop()
    shutil.rmtree(runtime, ignore_errors=True)


@pytest.fixture(scope="session")
def screen_reader(accessibility_bus):
    reader = ScreenReader(accessibility_bus)
    yield reader
    reader.stop()


@pytest.fixture
def start_accessible(start_program, accessibility_bus, screen_reader):
    """Starts the program where the screen reader sees it, with these changes to its
    environment; gives its window and the program as the screen reader finds it."""

    def start(**changes):
        window = start_program(**accessibility_bus.environment, **changes)
        window.pause = screen_reader.listen
        return window, screen_reader.application(window.program.pid)

    return start


@pytest.fixture
def sway(request):
    """A headless sway; the test's output marker gives its scale."""
    marker = request.node.get_closest_marker("output")
    session = Sway(1280, 1024, sanitizer_settings(), **(marker.kwargs if marker else {}))
    yield session
    session.stop()
