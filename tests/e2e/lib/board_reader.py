"""The game as a screen reader reads it: the accessible tree over AT-SPI, its events, and
keys sent with xdotool. Shared by the screen reader scripts."""

import re
import subprocess
import time

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def find_app(name="zonero", seconds=60):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    raise Failure("no application %r on the accessibility bus" % name)


def find(root, predicate):
    """The first object under root (depth first) that fits."""
    if predicate(root):
        return root
    for child in root:
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


def find_all(root, predicate, found=None):
    found = [] if found is None else found
    if predicate(root):
        found.append(root)
    for child in root:
        if child is not None:
            find_all(child, predicate, found)
    return found


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def find_board(app, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        board = find(app, lambda o: o.getRole() == pyatspi.ROLE_TABLE)
        if board is not None and board.childCount == 64:
            return board
        time.sleep(0.2)
    raise Failure("no table of 64 cells in the main window")


class Board:
    """The board table: cells by column and row, as the labels name them."""

    def __init__(self, table):
        self.table = table
        self.grid = table.queryTable()

    def cell(self, column, row):
        return self.grid.getAccessibleAt(row, column)

    def name(self, column, row):
        return self.cell(column, row).name

    def cursor(self):
        """The (column, row) of the selected cell."""
        for row in range(8):
            for column in range(8):
                if self.cell(column, row).getState().contains(pyatspi.STATE_SELECTED):
                    return column, row
        raise Failure("no cell is selected")


class Events:
    """Collects the events a reader hears, pumping the bus while waiting."""

    KINDS = ("object:state-changed:focused", "object:active-descendant-changed",
             "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:announcement",
             "object:children-changed")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self._heard, *self.KINDS)

    def _heard(self, event):
        try:
            source = event.source.name
        except Exception:  # the object went before its event was read
            source = None
        self.seen.append((event.type, source, event.detail1, event.any_data))

    def pump(self, seconds):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)

    def clear(self):
        self.pump(0.3)
        self.seen = []

    def wait_for(self, predicate, seconds=10, what="event"):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for event in self.seen:
                if predicate(event):
                    return event
            self.pump(0.05)
        raise Failure("no %s; heard: %r" % (what, self.seen[-20:]))

    def announcement(self, pattern, seconds=10):
        """The text of an announcement (or a focused description change) matching."""
        rx = re.compile(pattern)

        def fits(event):
            kind, _, _, data = event
            return (kind.startswith("object:announcement")
                    or kind.startswith("object:property-change:accessible-description")) \
                and isinstance(data, str) and rx.search(data) is not None

        return self.wait_for(fits, seconds, "announcement matching %r" % pattern)[3]


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def point_keyboard_at(frame):
    """Without a window manager the keyboard follows the pointer: rest it on the window's
    status bar, away from the board."""
    x, y, width, height = extents(frame)
    subprocess.run(["xdotool", "mousemove", str(x + width - 20), str(y + height - 5)], check=True)
    time.sleep(0.3)
