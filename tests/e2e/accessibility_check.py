"""What a screen reader gets from the running program over AT-SPI: every result
label announces symbol, figure and unit, the size line its text, and an edit
is followed by name-change events carrying the new figures.

Usage: accessibility_check.py [--expect LABEL] (the program must be running with
accessibility on); with --expect only that a label reads LABEL is checked.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find_app(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    fail("no application named %r on the accessibility bus" % name)


def descendants(node, role):
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


app = find_app("Choke Designer")
labels = [label.name for label in descendants(app, pyatspi.ROLE_LABEL)]
if len(sys.argv) > 2 and sys.argv[1] == "--expect":
    # Only that a label reads the given text (a design opened at start).
    for _ in range(50):
        if sys.argv[2] in labels:
            print("found " + sys.argv[2])
            sys.exit(0)
        time.sleep(0.1)
        labels = [label.name for label in descendants(app, pyatspi.ROLE_LABEL)]
    fail("no label reads %r; labels: %r" % (sys.argv[2], labels))
for expected in ("L max 334,89 µH", "W L 551 µJ", "ΔB 48 mT", "P cu 0,80 W", "δ max 0,64",
                 "Recommended RILMO choke series size : 3-4"):
    if expected not in labels:
        fail("no label reads %r; labels: %r" % (expected, labels))

# Edit the Up tab's frequency as a screen reader user's tools would, and
# listen for what the labels announce.
changes = []
pyatspi.Registry.registerEventListener(
    lambda event: changes.append(event.source_name),
    "object:property-change:accessible-name")
frequency = [t for t in descendants(app, pyatspi.ROLE_TEXT) if t.name == "f kHz"][0]
frequency.queryEditableText().setTextContents("140")
context = GLib.MainContext.default()
deadline = time.time() + 5
while time.time() < deadline and "L max 167,45 µH" not in changes:
    context.iteration(False)
    time.sleep(0.01)
if "L max 167,45 µH" not in changes:
    fail("no name change announced the new inductance; changes: %r" % changes)
labels = [label.name for label in descendants(app, pyatspi.ROLE_LABEL)]
if "L max 167,45 µH" not in labels:
    fail("the label does not read the new inductance; labels: %r" % labels)
print("accessibility check passed")
