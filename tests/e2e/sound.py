"""A sound server of the tests' own, PulseAudio with a sink that plays to nowhere, and what the
program played into it, recorded from that sink's monitor with parec: sound and silence told
apart by the samples' energy over short windows, each window placed in time when it arrived."""
import array
import math
import os
import re
import subprocess
import threading
import time
from dataclasses import dataclass

import waits
from waits import Deadline

RATE = 44100
# Windows of 10 ms. The sink is exactly silent between sounds; a desktop's event sound reaches a
# root mean square in the thousands (of 32,767) within its first windows.
WINDOW = RATE // 100
LOUD = 100
# Loud windows this close together are one sound.
GAP = 0.1
SINK = "tesmar"


@dataclass
class Burst:
    """A sound heard, from its first loud window to its last, in the tests' monotonic seconds."""
    start: float
    end: float


class SoundServer:
    """PulseAudio with a null sink, reached through a socket in the folder given; nothing of the
    desktop's own sound server, session bus or display is used."""

    def __init__(self, folder, timeout=10):
        folder.mkdir()
        self.socket = folder / "native"
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER")}
        environment.update(HOME=str(folder), XDG_RUNTIME_DIR=str(folder), XDG_CONFIG_HOME=str(folder / "config"),
                           PULSE_RUNTIME_PATH=str(folder / "runtime"), PULSE_STATE_PATH=str(folder / "state"))
        self.environment = {"PULSE_SERVER": f"unix:{self.socket}"}
        self.log = folder / "pulseaudio.log"
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                ["pulseaudio", "--daemonize=no", "--system=false", "--exit-idle-time=-1", "--realtime=no",
                 "--high-priority=no", "-n", "--log-target=stderr",
                 "-L", f"module-null-sink sink_name={SINK}",
                 "-L", f"module-native-protocol-unix auth-anonymous=1 socket={self.socket}"],
                env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        deadline = Deadline(timeout)
        while subprocess.run(["pactl", "info"], env={**os.environ, **self.environment}, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if self.process.poll() is not None or deadline.passed:
                self.stop()
                raise AssertionError(f"PulseAudio did not start: {self.log.read_text(errors='replace')}")
            time.sleep(0.05)

    def record(self):
        return Recording(self.environment)

    def watch(self):
        return Streams(self.environment)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Streams:
    """The sounds the server is given to play, as it lists them while they play (its sink
    inputs), each by the desktop's sound it names (its event.id) and when it was first seen:
    asked again and again, from the start on, so that a sound of a fraction of a second is
    seen."""

    def __init__(self, environment):
        self._environment = {**os.environ, **environment}
        self._seen = {}
        self._lock = threading.Lock()
        self._stopping = threading.Event()
        self._watcher = threading.Thread(target=self._watch, daemon=True)
        self._watcher.start()

    def _watch(self):
        while not self._stopping.is_set():
            listed = subprocess.run(["pactl", "list", "sink-inputs"], env=self._environment, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True).stdout
            now = time.monotonic()
            for number, properties in re.findall(r"^Sink Input #(\d+)\n(.*?)(?=^Sink Input #|\Z)", listed,
                                                 re.MULTILINE | re.DOTALL):
                event = re.search(r'^\s*event\.id = "([^"]*)"', properties, re.MULTILINE)
                with self._lock:
                    self._seen.setdefault(int(number), (now, event.group(1) if event else None))

    def events(self, since, timeout=5, after=1.0):
        """The event ids of the sounds first seen after `since`, in order, once the first has been
        seen and `after` seconds more have passed."""
        deadline = Deadline(timeout)
        while not self._since(since):
            if deadline.passed:
                raise AssertionError(f"the sound server was given no sound to play in the {deadline.seconds:g} s after it")
            time.sleep(0.01)
        time.sleep(after)
        return [event for _, event in self._since(since)]

    def _since(self, since):
        with self._lock:
            return sorted(seen for seen in self._seen.values() if seen[0] >= since)

    def stop(self):
        self._stopping.set()
        self._watcher.join()


class Recording:
    """What the sink plays, from the moment the recording has started. The sink plays in time
    with the tests' monotonic clock, so a sample's moment is the recording's start and the
    samples before it: the start is the earliest that any chunk's arrival allows, as a chunk can
    only arrive late, never early."""

    def __init__(self, environment, timeout=10):
        self.process = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1", "--latency-msec=10",
             f"--device={SINK}.monitor"],
            env={**os.environ, **environment}, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        self._samples = array.array("h")
        self._start = math.inf
        self._energies = []
        self._lock = threading.Lock()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        deadline = Deadline(timeout)
        while self.covered() is None:
            if deadline.passed:
                raise AssertionError("parec recorded nothing")
            time.sleep(0.01)

    def _read(self):
        pending = b""
        while chunk := self.process.stdout.read1(65536):
            arrived = time.monotonic()
            pending += chunk
            whole = len(pending) - len(pending) % 2
            with self._lock:
                self._samples.frombytes(pending[:whole])
                self._start = min(self._start, arrived - len(self._samples) / RATE)
            pending = pending[whole:]

    def covered(self):
        """Until when the recording reaches; none before its first sample."""
        with self._lock:
            return self._start + len(self._samples) / RATE if self._samples else None

    def _windows(self):
        """Each whole window's end and its samples' root mean square."""
        with self._lock:
            for first in range(len(self._energies) * WINDOW, len(self._samples) - WINDOW + 1, WINDOW):
                window = self._samples[first:first + WINDOW]
                self._energies.append(math.sqrt(sum(sample * sample for sample in window) / WINDOW))
            return [(self._start + (i + 1) * WINDOW / RATE, energy) for i, energy in enumerate(self._energies)]

    def bursts(self, since, until=None):
        """The sounds heard that end after `since` and start before `until`, oldest first."""
        bursts = []
        for ended, energy in self._windows():
            start = ended - WINDOW / RATE
            if energy < LOUD or ended <= since or (until is not None and start >= until):
                continue
            if bursts and start - bursts[-1].end <= GAP:
                bursts[-1].end = ended
            else:
                bursts.append(Burst(start, ended))
        return bursts

    def wait_until(self, moment, timeout=10):
        deadline = Deadline(timeout)
        while (self.covered() or 0) < moment:
            if deadline.passed:
                raise AssertionError(f"the recording stopped {moment - (self.covered() or 0):.2f} s short")
            time.sleep(0.02)

    def expect_sound(self, since, timeout=5):
        """The first sound heard after `since`, once it has ended."""
        deadline = Deadline(timeout)
        while not (heard := self.bursts(since)) or heard[0].end > (self.covered() or 0) - GAP:
            if deadline.passed:
                raise AssertionError(f"no sound was heard in the {deadline.seconds:g} s after it")
            time.sleep(0.02)
        return heard[0]

    def expect_silence(self, since, seconds=1.5, after=None):
        """Nothing heard from `since` until that many seconds later, or that long after the
        moment `after`, as long as the ordinary build takes to make a sound (waits.py)."""
        until = (since if after is None else after) + waits.seconds(seconds)
        self.wait_until(until)
        heard = self.bursts(since, until)
        assert not heard, f"heard {len(heard)} sounds, the first {heard[0].start - since:.2f} s after it"

    def stop(self):
        self.process.kill()
        self.process.wait()
        self._reader.join()
