"""Orca, the desktop's screen reader, in a session of a test's own, and what it says.

Orca runs with a HOME of its own (default settings), on the display, D-Bus session and
accessibility bus it is given, and speaks through a speech-dispatcher of its own with espeak-ng
into ALSA's null device: a sound output that blocks would stall Orca, and nothing would be
spoken. What a person would hear is read back from Orca's debug log, one SPEECH OUTPUT line
for each utterance.
"""
import os
import re
import subprocess
import threading
import time
import tty
from pathlib import Path

from waits import Deadline

# "12:00:00.000000 - SPEECH OUTPUT: 'words'{voice}", with " voice=NAME" before the voice when
# it is not the default one.
SPEECH_OUTPUT = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}$")

# Orca refuses to start while any other Orca of the same user runs, even on another display
# or bus. It looks for them with pgrep; this one looks only within the session the test puts
# Orca in.
PGREP_WITHIN_SESSION = '#!/bin/sh\nexec /usr/bin/pgrep --session 0 "$@"\n'

SPEECH_DISPATCHER_CONFIG = """\
AudioOutputMethod "alsa"
AudioALSADevice "default"
AddModule "espeak-ng" "sd_espeak-ng"
DefaultModule espeak-ng
"""

# Every sound goes nowhere, at once.
ALSA_NULL_DEVICE = "pcm.!default { type null }\n"


def matches(line, expected):
    return expected.fullmatch(line) is not None if isinstance(expected, re.Pattern) else line == expected


class SpeechLog:
    """What Orca says, line by line, as it says it.

    Orca writes its debug log through a buffered file, so a log on disk lags by many lines. The
    log is a terminal instead, which Python writes line by line; every line of it is also kept
    in a file, for reading after a failure.
    """

    def __init__(self, record: Path):
        self._lines = []
        self._changed = threading.Condition()
        self._reader, self._writer = os.openpty()
        tty.setraw(self._writer)
        self.path = os.ttyname(self._writer)
        self._record = record.open("w", encoding="utf-8")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._reader, 65536)
            except OSError:
                return
            if not chunk:
                return
            *complete, pending = (pending + chunk).split(b"\n")
            for raw in complete:
                line = raw.decode("utf-8", "replace")
                self._record.write(line + "\n")
                spoken = SPEECH_OUTPUT.search(line)
                if spoken:
                    with self._changed:
                        self._lines.append(spoken.group(1))
                        self._changed.notify_all()
            self._record.flush()

    def mark(self):
        """Where the speech stands now, to hear what is said after it."""
        with self._changed:
            return len(self._lines)

    def since(self, mark, until=None):
        with self._changed:
            return list(self._lines[mark:until])

    def hear(self, expected, since, timeout=60):
        """Waits until the expected lines have been said after the mark, in their order, with
        anything else between them; returns the mark after the last of them. A line is expected
        as it is, or as a pattern that it matches whole."""
        deadline = Deadline(timeout)
        with self._changed:
            while True:
                found = 0
                for position in range(since, len(self._lines)):
                    if matches(self._lines[position], expected[found]):
                        found += 1
                        if found == len(expected):
                            return position + 1
                left = deadline.left
                if left <= 0:
                    raise AssertionError(f"not heard within {deadline.seconds:g} s: {expected[found]!r}\n"
                                         f"heard: {self._lines[since:]}")
                self._changed.wait(left)

    def close(self):
        os.close(self._writer)
        os.close(self._reader)
        self._record.close()


class Orca:
    """Orca and its speech-dispatcher, on the environment given.

    environment holds DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR; folder is the
    test's own, for Orca's HOME and its whole debug log.
    """

    def __init__(self, environment, folder: Path):
        home = folder / "home"
        config = home / ".config"
        (config / "speech-dispatcher").mkdir(parents=True)
        (config / "speech-dispatcher" / "speechd.conf").write_text(SPEECH_DISPATCHER_CONFIG)
        (home / ".asoundrc").write_text(ALSA_NULL_DEVICE)
        tools = folder / "bin"
        tools.mkdir()
        (tools / "pgrep").write_text(PGREP_WITHIN_SESSION)
        (tools / "pgrep").chmod(0o755)
        self.environment = {
            **environment,
            "HOME": str(home),
            "XDG_CONFIG_HOME": str(config),
            "XDG_DATA_HOME": str(home / ".local" / "share"),
            "XDG_CACHE_HOME": str(home / ".cache"),
            "PATH": f"{tools}:{environment.get('PATH', '/usr/bin:/bin')}",
            # Orca's own words, roles and key names, in English whatever the machine's language.
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }
        self.folder = folder
        self.speech = SpeechLog(folder / "orca-debug.log")
        self._processes = []

    def start(self, timeout=60):
        """Starts speech-dispatcher, then Orca, and waits until Orca says it is on."""
        socket = Path(self.environment["XDG_RUNTIME_DIR"]) / "speech-dispatcher" / "speechd.sock"
        speech_dispatcher = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0",
             "--config-dir", f"{self.environment['XDG_CONFIG_HOME']}/speech-dispatcher",
             "--communication-method", "unix_socket", "--socket-path", "default"],
            env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._processes.append(speech_dispatcher)
        deadline = Deadline(timeout)
        while not socket.exists():
            if speech_dispatcher.poll() is not None or deadline.passed:
                raise RuntimeError("speech-dispatcher did not start")
            time.sleep(0.1)
        with (self.folder / "orca.out").open("w") as output:
            self._processes.append(subprocess.Popen(
                ["orca", "--debug-file", self.speech.path], env=self.environment, stdout=output,
                stderr=subprocess.STDOUT, start_new_session=True))
        self.speech.hear(["Screen reader on."], since=0, timeout=timeout)

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.speech.close()
