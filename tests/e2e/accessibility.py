"""A screen reader's view of the program (AT-SPI): a D-Bus session of the tests' own, whose
accessibility bus keeps its socket in a runtime folder of its own, so that tests running side
by side stay apart; and a client on it that finds the program by its process, presses its
buttons and hears what it announces."""
import contextlib
import os
import subprocess
import time

import waits
from waits import Deadline

# The text of an announcement made just before the program ended.
GONE = "(the program has ended)"


class AccessibilityBus:
    def __init__(self, runtime_dir):
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        environment["XDG_RUNTIME_DIR"] = str(runtime_dir)
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       env=environment, stdout=subprocess.PIPE, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            raise RuntimeError("dbus-daemon did not start")
        # What the program needs to be seen: the bus, and accessibility switched on as a
        # screen reader's start would switch it on.
        self.environment = {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def stop(self):
        self.daemon.terminate()
        self.daemon.wait()


class Notifications:
    """The notifications shown, as one listener hears them: the program that showed each, and
    its words as they read when the listener gets round to them, some seconds after the event
    or at once."""

    def __init__(self, reader, lateness):
        self.reader, self.lateness = reader, lateness
        self.heard = []

    def shown(self, source):
        sender = source.app.bus_name
        if not self.lateness:
            self.heard.append((sender, self.reader.read(source, "name")))
            return

        def read_late():
            self.heard.append((sender, self.reader.read(source, "name")))
            return False

        self.reader.GLib.timeout_add(round(self.lateness * 1000), read_late)

    def of(self, sender):
        return [text for heard_from, text in self.heard if heard_from == sender]


class ScreenReader:
    """The tests' AT-SPI client. The AT-SPI library binds to one bus for the life of the
    process, so there is one of these, on one bus, for a whole run."""

    def __init__(self, bus):
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        import pyatspi
        from gi.repository import GLib

        self.pyatspi, self.GLib, self.context = pyatspi, GLib, GLib.MainContext.default()
        # Every change of a description: who sent it, about which object, and the text as it
        # was read on hearing it.
        self.descriptions = []
        # Who hears the notifications shown: the reader itself, at once, and any listener a
        # test adds.
        self.notifications = Notifications(self, lateness=0)
        self._listeners = [self.notifications]
        # Menus that have popped up, newest last: a popup menu is no child of its application,
        # and is found, as a screen reader finds it, by the event of its showing.
        self.menus = []
        self.pyatspi.Registry.registerEventListener(self._described, "object:property-change:accessible-description")
        self.pyatspi.Registry.registerEventListener(self._shown, "object:state-changed:showing")

    def read(self, source, attribute):
        """An object's name or description as it is now. Qt's events name the object, not the
        new text, which has to be asked for; a program that has ended since cannot be asked.
        The program's texts are never empty: read empty, or not at all, they belong to a
        program that is ending or has gone."""
        try:
            words = getattr(source, attribute)
        except self.GLib.Error:
            words = ""
        return words or GONE

    def _described(self, event):
        source = event.source
        self.descriptions.append((source.app.bus_name, source.path, self.read(source, "description")))

    def _shown(self, event):
        # A screen reader speaks a notification when it is shown, not when it is hidden.
        if not event.detail1:
            return
        source = event.source
        try:
            role = source.getRole()
        except self.GLib.Error:
            # The program has ended since; what it showed last was an announcement.
            role = self.pyatspi.ROLE_NOTIFICATION
        if role == self.pyatspi.ROLE_POPUP_MENU:
            self.menus.append(source)
        if role == self.pyatspi.ROLE_NOTIFICATION:
            for listener in self._listeners:
                listener.shown(source)

    @contextlib.contextmanager
    def late_listener(self, lateness):
        """Another listener, for the block: it reads each notification's words the given
        seconds after it is shown, as a screen reader on a busy machine does."""
        listener = Notifications(self, lateness)
        self._listeners.append(listener)
        try:
            yield listener
        finally:
            self._listeners.remove(listener)

    def stop(self):
        self.pyatspi.Registry.deregisterEventListener(self._described, "object:property-change:accessible-description")
        self.pyatspi.Registry.deregisterEventListener(self._shown, "object:state-changed:showing")

    def listen(self, seconds):
        """Waits, hearing what is announced meanwhile."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.005)

    def application(self, pid, timeout=10):
        deadline = Deadline(timeout)
        while not deadline.passed:
            for application in self.pyatspi.Registry.getDesktop(0):
                if application is not None and application.get_process_id() == pid and application.childCount > 0:
                    return Application(self, application, pid)
            time.sleep(0.1)
        raise AssertionError(f"the program (process {pid}) is not on the accessibility bus")


class Application:
    def __init__(self, reader, accessible, pid):
        self.reader, self.accessible, self.pid = reader, accessible, pid
        self.window = accessible[0]
        self.picture = self.find("image", lambda node: node.getRole() == reader.pyatspi.ROLE_IMAGE)
        # Who sends the program's descriptions and notifications, and the picture's path, kept
        # for when the program has ended.
        self.sender = self.picture.app.bus_name
        self.picture_address = (self.sender, self.picture.path)
        self.reader.listen(waits.seconds(0.1))
        self.described_before = len(self.reader.descriptions)

    def find(self, what, predicate):
        def search(node):
            if predicate(node):
                return node
            for child in node:
                found = search(child)
                if found is not None:
                    return found
            return None

        found = search(self.accessible)
        if found is None:
            raise AssertionError(f"the program shows no {what} to a screen reader")
        return found

    def controls(self):
        """Every control a screen reader meets in the window, as (role, name, description),
        the window itself first."""
        def walk(node):
            yield node.getRoleName(), node.name, node.description
            for child in node:
                yield from walk(child)

        return list(walk(self.window))

    def presser(self, name):
        """What presses the button of that accessible name (its caption, padding aside): its
        Press action, as a screen reader's user runs it. Found beforehand, it presses at once."""
        button = self.find(f"button named {name!r}", lambda node: node.getRole() == self.reader.pyatspi.ROLE_PUSH_BUTTON
                           and node.name.strip() == name)
        action = button.queryAction()
        return lambda: action.doAction(0)

    def press(self, name):
        self.presser(name)()

    def menu_items(self, timeout=5):
        """The items of the menu that pops up next: each accessible, its key as the menu shows
        it, and whether it is sensitive."""
        pyatspi = self.reader.pyatspi
        deadline = Deadline(timeout)
        menus = len(self.reader.menus)
        while len(self.reader.menus) == menus:
            if deadline.passed:
                raise AssertionError("no menu popped up")
            self.reader.listen(0.05)
        items = [child for child in self.reader.menus[-1] if child.getRole() == pyatspi.ROLE_MENU_ITEM]
        return [(item, item.queryAction().getKeyBinding(0), item.getState().contains(pyatspi.STATE_SENSITIVE))
                for item in items]

    def window_named(self, name, timeout=10):
        """A top-level window of the program, other than the main one, by its name."""
        deadline = Deadline(timeout)
        while not (found := [child for child in self.accessible if child is not None and child.name == name]):
            if deadline.passed:
                raise AssertionError(f"the program shows no window named {name!r} to a screen reader")
            self.reader.listen(0.05)
        return found[0]

    def announced(self, listener=None, at_least=0, timeout=10):
        """What the program has announced, oldest first, as the screen reader hears it or as
        the listener given does; once at least that many have been heard, as a slow machine
        speaks late."""
        return self._once_heard("announcements", lambda: (listener or self.reader.notifications).of(self.sender),
                                at_least, timeout)

    def announcement_after(self, heard, timeout=10):
        """The first announcement after the given number heard, once it has been heard."""
        return self.announced(at_least=heard + 1, timeout=timeout)[heard]

    def described(self, at_least=0, timeout=10):
        """The picture's descriptions since the program was found, oldest first; once at least
        that many have been heard."""
        return self._once_heard("descriptions", lambda: [
            text for sender, path, text in self.reader.descriptions[self.described_before:]
            if (sender, path) == self.picture_address], at_least, timeout)

    def _once_heard(self, what, heard, at_least, timeout):
        """What heard() gives, listening meanwhile, once it holds at least that many."""
        deadline = Deadline(timeout)
        self.reader.listen(0.1)
        while len(got := heard()) < at_least:
            if deadline.passed:
                raise AssertionError(f"{len(got)} {what} heard in {deadline.seconds:g} s, not {at_least}: {got}")
            self.reader.listen(0.1)
        return got
