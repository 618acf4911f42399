"""A headless sway of the test's own, as a Wayland session would run it. sway refuses to run
as root, so as root the compositor, its clients and the program run as nobody, in a folder of
their own that nobody can reach; the session's processes get nothing of the tests'
environment but what is named here, and the program the sanitizers' settings it is given."""
import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

from pictures import Picture
from waits import Deadline


def split_options(options):
    """A sanitizer's settings, NAME=VALUE:NAME=VALUE, as a dictionary."""
    return dict(option.split("=", 1) for option in options.split(":") if option)


def join_options(options):
    return ":".join(f"{name}={value}" for name, value in options.items())


class Sway:
    """On one headless output of width × height logical pixels, with scale device pixels to
    each; its screenshots are in device pixels. The program run there is given the sanitizer
    settings, which the session's own environment does not pass on."""

    def __init__(self, width, height, sanitizer_settings, scale=1):
        self.work = Path(tempfile.mkdtemp(prefix="tesmar-sway-"))
        self.work.chmod(0o755)
        self.program_settings = [f"{name}={value}" for name, value in self._reachable(sanitizer_settings).items()]
        as_user = []
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            as_user = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]
        self.runtime, self.home, self.shots = self.work / "runtime", self.work / "home", self.work / "shots"
        for folder in (self.runtime, self.home, self.shots):
            folder.mkdir(mode=0o700)
            if as_user:
                os.chown(folder, nobody.pw_uid, nobody.pw_gid)
        config = self.work / "sway.conf"
        config.write_text(f"xwayland disable\noutput HEADLESS-1 resolution {width * scale}x{height * scale} "
                          f"scale {scale}\n")
        config.chmod(0o644)
        self.session = [*as_user, "env", "-i", "PATH=/usr/bin:/bin", "LANG=C.UTF-8", f"HOME={self.home}",
                        f"XDG_RUNTIME_DIR={self.runtime}"]
        self.log = self.work / "sway.log"
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                [*self.session, "WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1",
                 "sway", "-c", str(config)], stdout=log, stderr=subprocess.STDOUT)
        deadline = Deadline(10)
        while not (sockets := self._sockets()):
            if self.process.poll() is not None or deadline.passed:
                self.stop()
                raise RuntimeError(f"sway did not start: {self.log.read_text()}")
            time.sleep(0.1)
        ipc, display = sockets
        self.client = [*self.session, "XDG_SESSION_TYPE=wayland", f"WAYLAND_DISPLAY={display}", f"SWAYSOCK={ipc}"]

    def _reachable(self, settings):
        """The settings, with the file of leak suppressions they name copied where the
        session's user can read it, and whole stacks for the leaks. On Wayland Qt has Mesa's EGL
        load a driver, which unloads itself before the leaks are looked for; the quick unwinder
        then keeps only the allocator's frame and the driver's, now unknown, so only the whole
        stack shows that the leak is Mesa's (tests/lsan-suppressions.txt)."""
        if "ASAN_OPTIONS" in settings:
            settings = {**settings, "ASAN_OPTIONS": join_options({**split_options(settings["ASAN_OPTIONS"]),
                                                                  "fast_unwind_on_malloc": "0"})}
        options = split_options(settings.get("LSAN_OPTIONS", ""))
        if "suppressions" not in options:
            return settings
        copy = self.work / "lsan-suppressions.txt"
        shutil.copy(options["suppressions"], copy)
        copy.chmod(0o644)
        options["suppressions"] = str(copy)
        return {**settings, "LSAN_OPTIONS": join_options(options)}

    def _sockets(self):
        ipc = sorted(self.runtime.glob("sway-ipc.*.sock"))
        displays = sorted(path.name for path in self.runtime.glob("wayland-?"))
        return (ipc[0], displays[0]) if ipc and displays else None

    def start(self, program, log_name, through=()):
        """Starts a client of the session; the program from a copy the session's user can
        reach, since a build tree may be out of its reach; through the command given, a tracer
        say, which must leave the program the process started."""
        copy = self.work / Path(program).name
        if not copy.exists():
            shutil.copy(program, copy)
            copy.chmod(0o755)
        with open(self.work / log_name, "wb") as log:
            return subprocess.Popen([*self.client, *self.program_settings, *through, str(copy)], stdout=log,
                                    stderr=subprocess.STDOUT)

    def run(self, *command, **options):
        return subprocess.Popen([*self.client, *command], **options)

    def window_of(self, pid):
        """The app id of the process's window and where its contents lie on the output, once
        it has one."""
        tree = json.loads(subprocess.run([*self.client, "swaymsg", "-t", "get_tree"], check=True,
                                         stdout=subprocess.PIPE).stdout)

        def nodes(node):
            yield node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from nodes(child)

        for node in nodes(tree):
            if node.get("pid") == pid:
                rect, inner = node["rect"], node["window_rect"]
                return node["app_id"], (rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"])
        return None

    def grab(self, x, y, width, height):
        """The output's device pixels under this rectangle of logical ones."""
        shot = self.shots / "shot.ppm"
        subprocess.run([*self.client, "grim", "-t", "ppm", "-g", f"{x},{y} {width}x{height}", str(shot)], check=True)
        return Picture.from_ppm(shot.read_bytes())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        shutil.rmtree(self.work, ignore_errors=True)
