"""A private X server for one test, and what a test does on it: find a program's windows,
take screenshots, count what is drawn into a window (through DAMAGE), type and click as a person
would (through XTEST), and ask a window manager to close a window."""
import array
import math
import os
import subprocess
import time
from dataclasses import dataclass

import Xlib.display
import Xlib.error
import Xlib.protocol.event
import Xlib.X as X
import Xlib.XK as XK
from Xlib.ext import damage, xtest

import waits
from pictures import Picture, widen
from waits import Deadline

# Modifiers as xdotool names them, and the key each is typed with.
MODIFIER_KEYS = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L"}
POINTER_REST = 0.05
CLICK_HOLD = 0.08
# The longest window name read, in 32-bit units: far beyond any title of the program's.
TITLE_LONGS = 4096


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def moved(self, x, y):
        return Rect(self.x + x, self.y + y, self.width, self.height)

    def in_device_pixels(self, ratio):
        """The device pixels that this rectangle of logical pixels covers on a screen of the
        ratio, as Qt places it: each edge on the nearest device pixel boundary, halves up."""
        def edge(logical):
            return math.floor(logical * ratio + 0.5)

        left, top = edge(self.x), edge(self.y)
        return Rect(left, top, edge(self.x + self.width) - left, edge(self.y + self.height) - top)

    def clipped(self, width, height):
        """The part of the rectangle that lies on a screen of this size."""
        return Rect(self.x, self.y, min(self.width, width - self.x), min(self.height, height - self.y))


class XServer:
    """Xvfb on a display number of its own choosing. Unless reset is asked for, it does not
    reset when its last client leaves: a client that connects during a reset is turned away,
    and short-lived clients come and go all the time."""

    def __init__(self, width, height, depth, reset=False):
        self.width, self.height, self.depth = width, height, depth
        number_read, number_written = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(number_written), "-screen", "0", f"{width}x{height}x{depth}",
             "-nolisten", "tcp", "-reset" if reset else "-noreset"],
            pass_fds=[number_written], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(number_written)
        with os.fdopen(number_read) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"
        self._connection = None
        self._clipboard_owners = []
        self._last_grab = (None, None)

    @property
    def connection(self):
        """The test's own connection, opened when first needed: a server that resets when its
        last client leaves must see none while it is not used."""
        if self._connection is None:
            self._connection = Xlib.display.Display(self.name)
        return self._connection

    @property
    def root(self):
        return self.connection.screen().root

    def stop(self):
        if self._connection is not None:
            self._connection.close()
        for owner in self._clipboard_owners:
            owner.kill()
            owner.wait()
        self.process.terminate()
        self.process.wait()

    # The clipboard, through xclip, as another program on the desktop uses it.

    def offer_clipboard(self, text):
        """Puts the text on the clipboard, owned by an xclip that serves it until the next offer
        or the end of the server."""
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-in"], env={"DISPLAY": self.name},
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        self._clipboard_owners.append(owner)
        # Until xclip has taken the selection, the old owner still answers.
        deadline = Deadline(5)
        while self.clipboard() != text:
            if deadline.passed:
                raise AssertionError("xclip did not take the clipboard")
            time.sleep(0.05)

    def clipboard(self):
        """The clipboard's text as another program reads it, from the program that offers it; None
        when nobody offers one."""
        reading = subprocess.run(["xclip", "-out", "-selection", "clipboard"], env={"DISPLAY": self.name},
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=waits.seconds(10))
        return reading.stdout.decode() if reading.returncode == 0 else None

    # Windows.

    def windows_of(self, pid):
        """The program's windows that are on the screen, found by the process that made them."""
        found = []

        def visit(window):
            try:
                children = window.query_tree().children
            except Xlib.error.XError:
                return
            for child in children:
                try:
                    viewable = child.get_attributes().map_state == X.IsViewable
                    owner = child.get_full_property(self.atom("_NET_WM_PID"), X.AnyPropertyType)
                except Xlib.error.XError:
                    continue
                if viewable and owner is not None and owner.value[0] == pid:
                    found.append(child)
                elif viewable:
                    visit(child)

        visit(self.root)
        return found

    def title(self, window):
        """The window's name as a task bar shows it (_NET_WM_NAME, in UTF-8), read in one request:
        read in parts, a name the program changes meanwhile could be read half old, half new."""
        name = window.get_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"), 0, TITLE_LONGS)
        return name.value.decode() if name is not None else None

    def geometry(self, window):
        """Where the window stands on the screen, and its size."""
        size = window.get_geometry()
        origin = self.root.translate_coords(window, 0, 0)
        return Rect(origin.x, origin.y, size.width, size.height)

    def frame(self, window):
        """Where the window stands with the frame a window manager has put round it, if any: its
        ancestor that is a child of the root."""
        while (parent := window.query_tree().parent) != self.root:
            window = parent
        return self.geometry(window)

    def focus(self, window, timeout=10):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        deadline = Deadline(timeout)
        while self.connection.get_input_focus().focus != window:
            if deadline.passed:
                raise AssertionError("the window never got the keyboard focus")
            time.sleep(0.01)

    def destroy(self, window):
        """Destroys the window outright, as xkill -id or xdotool windowclose do."""
        window.destroy()
        self.connection.sync()

    def ask_window_manager_to_close(self, window):
        """What a desktop's close button does: _NET_CLOSE_WINDOW to the window manager."""
        message = Xlib.protocol.event.ClientMessage(
            window=window, client_type=self.atom("_NET_CLOSE_WINDOW"), data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.connection.sync()

    def atom(self, name):
        return self.connection.intern_atom(name)

    # Screenshots.

    @property
    def visual(self):
        screen = self.connection.screen()
        return next(visual for depth in screen.allowed_depths for visual in depth.visuals
                    if visual.visual_id == screen.root_visual)

    @property
    def channel_bits(self):
        """How many bits the screen has for red, green and blue."""
        return tuple(bin(mask).count("1") for mask in (self.visual.red_mask, self.visual.green_mask,
                                                       self.visual.blue_mask))

    def grab(self, rect):
        image = self.root.get_image(rect.x, rect.y, rect.width, rect.height, X.ZPixmap, 0xFFFFFFFF)
        visual = self.visual
        bits = next(format.bits_per_pixel for format in self.connection.display.info.pixmap_formats
                    if format.depth == image.depth)
        data = image.data if isinstance(image.data, bytes) else image.data.encode("latin-1")
        # Waiting for rest grabs the same picture many times over; converting it is slow on
        # screens of fewer than 24 bits.
        if self._last_grab[0] != (rect, data):
            self._last_grab = ((rect, data), Picture(rect.width, rect.height,
                                                     pixels_as_rgb(data, bits, visual, rect.width * rect.height)))
        return self._last_grab[1]

    def drawings(self, window, rect):
        """What is drawn into the window over the rectangle, of the window's own pixels, from now
        on, until the end of the block."""
        return Drawings(self.connection, window, rect)

    # Input, as xdotool names keys: "6", "alt+5", "KP_Add", "KP_5", "shift+Tab", "space".

    def key(self, *names):
        for name in names:
            *modifiers, last = name.split("+")
            places = list(self.connection.keysym_to_keycodes(XK.string_to_keysym(last)))
            if not places:
                raise ValueError(f"no key on the keyboard types {last!r}")
            # The key that types it with the fewest modifiers: level 1 is with Shift, but for a
            # keypad digit, which a person types with Num Lock on (with Shift it would be the
            # key's other symbol).
            keycode, level = min(places, key=lambda place: place[1])
            num_lock = level == 1 and last.startswith("KP_")
            held = [self.keycode(MODIFIER_KEYS[modifier]) for modifier in modifiers]
            if level == 1 and "shift" not in modifiers and not num_lock:
                held.append(self.keycode("Shift_L"))
            if num_lock:
                self._tap(self.keycode("Num_Lock"))
            for code in held:
                xtest.fake_input(self.connection, X.KeyPress, code)
            self._tap(keycode)
            for code in reversed(held):
                xtest.fake_input(self.connection, X.KeyRelease, code)
            if num_lock:
                self._tap(self.keycode("Num_Lock"))
            self.connection.sync()

    def _tap(self, keycode):
        xtest.fake_input(self.connection, X.KeyPress, keycode)
        xtest.fake_input(self.connection, X.KeyRelease, keycode)

    def keycode(self, keysym_name):
        return self.connection.keysym_to_keycode(XK.string_to_keysym(keysym_name))

    def move_pointer(self, x, y):
        xtest.fake_input(self.connection, X.MotionNotify, x=x, y=y)
        self.connection.sync()

    def press_button(self, button=1):
        xtest.fake_input(self.connection, X.ButtonPress, button)
        self.connection.sync()

    def release_button(self, button=1):
        xtest.fake_input(self.connection, X.ButtonRelease, button)
        self.connection.sync()

    def click(self, x, y, button=1):
        """A click as a hand makes one: the pointer comes to rest, the button is held a
        moment. Under openbox, a click made in an instant while the program is turning the
        cube may be lost."""
        self.move_pointer(x, y)
        time.sleep(POINTER_REST)
        self.press_button(button)
        time.sleep(CLICK_HOLD)
        self.release_button(button)


class Drawings:
    """How many times something was drawn into a window over a rectangle of it, as the server
    reports every drawing (DAMAGE, its raw rectangles): a frame is one drawing, or a few where Qt
    copies the region in parts. Nothing is missed or merged, however busy the machine or slow
    the test to look."""

    def __init__(self, connection, window, rect):
        self.connection, self.rect = connection, rect
        connection.damage_query_version()
        self._event_type = connection.query_extension(damage.extname).first_event + damage.DamageNotifyCode
        self._damage = window.damage_create(damage.DamageReportRawRectangles)
        # Counted from now on, whatever comes next, a screen reader's press through another bus
        # among others.
        connection.sync()
        self._count = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._read()
        self.connection.damage_destroy(self._damage)
        self.connection.sync()

    def _read(self):
        self.connection.sync()
        while self.connection.pending_events():
            event = self.connection.next_event()
            if event.type == self._event_type and event.damage == self._damage and self._over_rect(event.area):
                self._count += 1

    def _over_rect(self, area):
        return (area.x < self.rect.x + self.rect.width and self.rect.x < area.x + area.width and
                area.y < self.rect.y + self.rect.height and self.rect.y < area.y + area.height)

    @property
    def count(self):
        """How many drawings there have been so far."""
        self._read()
        return self._count


def pixels_as_rgb(data, bits_per_pixel, visual, count):
    """A ZPixmap's pixels, as the server sends them in its own byte order (little-endian
    here), as 8-bit RGB."""
    if bits_per_pixel == 32 and (visual.red_mask, visual.green_mask, visual.blue_mask) == (0xFF0000, 0xFF00, 0xFF):
        rgb = bytearray(count * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        return bytes(rgb)
    if bits_per_pixel != 16:
        raise AssertionError(f"screenshots of {bits_per_pixel}-bit pixels are not read")
    channels = [channel_table(mask) for mask in (visual.red_mask, visual.green_mask, visual.blue_mask)]
    rgb = bytearray(count * 3)
    for index, pixel in enumerate(array.array("H", data[:count * 2])):
        for channel, (shift, mask, table) in enumerate(channels):
            rgb[index * 3 + channel] = table[(pixel & mask) >> shift]
    return bytes(rgb)


def channel_table(mask):
    """For one channel's mask: its shift, the mask, and its values widened to eight bits."""
    shift = (mask & -mask).bit_length() - 1
    bits = bin(mask).count("1")
    return shift, mask, [widen(value, bits) for value in range(1 << bits)]


class WindowManager:
    """openbox, a window manager that moves and closes windows as EWMH asks."""

    def __init__(self, xserver):
        self.process = subprocess.Popen(["openbox", "--sm-disable"], env={**os.environ, "DISPLAY": xserver.name},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = Deadline(5)
        while xserver.root.get_full_property(xserver.atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType) is None:
            if deadline.passed or self.process.poll() is not None:
                self.stop()
                raise RuntimeError("openbox did not start")
            time.sleep(0.05)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            # openbox takes the signal but can sleep on in its main loop (seen on a loaded
            # machine, for minutes); the test is over, so it is ended outright.
            self.process.kill()
            self.process.wait()
