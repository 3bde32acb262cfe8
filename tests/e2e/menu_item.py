"""Prints the screen position (x y) of the centre of the running program's
visible menu item with the given text, read over AT-SPI, so that a test clicks
an item by its text and not by where it happens to stand.

Usage: menu_item.py TEXT (the program must run with accessibility on and its
menu open)."""
import sys
import time

import pyatspi


def items(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                               pyatspi.ROLE_RADIO_MENU_ITEM):
            yield child
        yield from items(child)


wanted = sys.argv[1]
for _ in range(100):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Choke Designer":
            continue
        for item in items(app):
            if item.name != wanted or not item.getState().contains(pyatspi.STATE_SHOWING):
                continue
            box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width > 0 and box.height > 0:
                print(box.x + box.width // 2, box.y + box.height // 2)
                sys.exit(0)
    time.sleep(0.1)
print("no visible menu item reads %r" % wanted, file=sys.stderr)
sys.exit(1)
