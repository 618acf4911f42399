"""A screen reader's view of the program (AT-SPI): a D-Bus session of the tests' own, whose
accessibility bus keeps its socket in a runtime folder of its own, so that tests running side
by side stay apart; and a client on it that finds the program by its process, presses its
buttons and hears what it announces."""
import os
import subprocess
import time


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
        self.announcements = []
        self.pyatspi.Registry.registerEventListener(self._heard, "object:property-change:accessible-description")
        # Menus that have popped up, newest last: a popup menu is no child of its application,
        # and is found, as a screen reader finds it, by the event of its showing.
        self.menus = []
        self.pyatspi.Registry.registerEventListener(self._shown, "object:state-changed:showing")

    def _heard(self, event):
        # Qt's event names the object, not the new text, which has to be asked for; a program
        # that has ended since cannot be asked.
        # The program's description is never empty: read empty, or not at all, it belongs to
        # a program that is ending or has gone.
        source = event.source
        try:
            description = source.description
        except self.GLib.Error:
            description = ""
        self.announcements.append((source.app.bus_name, source.path, description or GONE))

    def _shown(self, event):
        if event.detail1 and event.source.getRole() == self.pyatspi.ROLE_POPUP_MENU:
            self.menus.append(event.source)

    def stop(self):
        self.pyatspi.Registry.deregisterEventListener(self._shown, "object:state-changed:showing")
        self.pyatspi.Registry.deregisterEventListener(self._heard, "object:property-change:accessible-description")

    def listen(self, seconds):
        """Waits, hearing what is announced meanwhile."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.005)

    def application(self, pid, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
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
        # What the picture's announcements come from, kept for when the program has ended.
        self.picture_address = (self.picture.app.bus_name, self.picture.path)
        self.reader.listen(0.1)
        self.heard_before = len(self.reader.announcements)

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
        deadline = time.monotonic() + timeout
        menus = len(self.reader.menus)
        while len(self.reader.menus) == menus:
            if time.monotonic() > deadline:
                raise AssertionError("no menu popped up")
            self.reader.listen(0.05)
        items = [child for child in self.reader.menus[-1] if child.getRole() == pyatspi.ROLE_MENU_ITEM]
        return [(item, item.queryAction().getKeyBinding(0), item.getState().contains(pyatspi.STATE_SENSITIVE))
                for item in items]

    def notification(self):
        """What the program's notification says now: its last announcement."""
        self.reader.listen(0.1)
        return self.find("notification", lambda node: node.getRole() == self.reader.pyatspi.ROLE_NOTIFICATION).name

    def announced(self):
        """The picture's descriptions announced since the program was found, oldest first."""
        self.reader.listen(0.1)
        return [text for sender, path, text in self.reader.announcements[self.heard_before:]
                if (sender, path) == self.picture_address]
