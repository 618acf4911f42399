#!/usr/bin/python3
"""Drives TesmarP through its accessibility interface, as a screen reader would (AT-SPI).

Usage: atspi.py STEP...
  key:KEYS       type KEYS with xdotool (as a person would on the keyboard)
  press:NAME     run the "Press" action of the button whose accessible name is NAME
  sleep:SECONDS  wait, while listening to what the program announces
  name           print the window's accessible name
  describe       print the picture's role, name and description, one a line
  announced      print how many times the description has changed since the start
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

announcements = 0


def on_description_changed(event):
    global announcements
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_IMAGE:
        announcements += 1


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.005)


def find_application():
    for _ in range(100):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "TesmarP" and application.childCount > 0:
                return application
        time.sleep(0.1)
    sys.exit("atspi: TesmarP is not on the accessibility bus")


def find(node, predicate):
    if predicate(node):
        return node
    for child in node:
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def find_required(node, what, predicate):
    found = find(node, predicate)
    if found is None:
        sys.exit(f"atspi: no {what}")
    return found


application = find_application()
window = application[0]
pyatspi.Registry.registerEventListener(on_description_changed, "object:property-change:accessible-description")
pump(0.1)
announcements = 0

for step in sys.argv[1:]:
    verb, _, argument = step.partition(":")
    if verb == "key":
        subprocess.run(["xdotool", "key", argument], check=True)
    elif verb == "press":
        button = find_required(application, f"button named {argument!r}",
                               lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == argument)
        button.queryAction().doAction(0)
    elif verb == "sleep":
        pump(float(argument))
    elif verb == "name":
        print(window.name)
    elif verb == "describe":
        picture = find_required(application, "image", lambda node: node.getRole() == pyatspi.ROLE_IMAGE)
        print(picture.getRoleName())
        print(picture.name)
        print(picture.description)
    elif verb == "announced":
        pump(0.1)
        print(announcements)
    else:
        sys.exit(f"atspi: unknown step {step!r}")
