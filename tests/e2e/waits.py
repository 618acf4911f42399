"""How long the tests wait for the program, whichever build they test.

Every wait is for the event itself (a picture, a title, an announcement, a sound, an exit) and
ends as soon as it has come; its bound, like every stretch in which nothing may happen, is
written as the ordinary build keeps it on a busy machine. A build known to be slower gets every
one of them that many times longer: one rule, here, for every wait. What the program itself
times (a second of its clock, a replay's pause, a turn's refreshes) no build makes longer."""
import time

# The sanitizers' build needs three to five times the ordinary build's processor time to set a
# problem (bench/problems.sh). Where it gets that time it takes as long as the ordinary one; on
# a busy machine, where it does not, up to four times as long (a medium problem in up to 7.1 s
# against 1.8 s, on one core shared with five busy loops). Six leaves room.
SANITIZED = 6

_slowness = 1


def for_the_sanitizers():
    """From now on every wait is long enough for the sanitizers' build."""
    global _slowness
    _slowness = SANITIZED


def seconds(ordinary):
    """How long to wait, or to watch, where the ordinary build needs `ordinary` seconds."""
    return ordinary * _slowness


class Deadline:
    """The end of a wait that the ordinary build keeps within the given seconds."""

    def __init__(self, ordinary):
        self.seconds = seconds(ordinary)
        self._end = time.monotonic() + self.seconds

    @property
    def passed(self):
        return time.monotonic() > self._end

    @property
    def left(self):
        return self._end - time.monotonic()
