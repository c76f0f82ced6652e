"""The main window through the accessibility bus: the board's table and cells, the named
panel, a cursor move's focus events, a paint's name change and a hint's announcement.
Argument: the language the program runs in, "en" or "de"."""

import re
import sys

import pyatspi

from board_reader import (Board, Events, Failure, check, extents, find, find_app, find_board,
                          key, point_keyboard_at)

TEXTS = {
    "en": dict(status=r"^Ready\b", board="Board", unpainted="not painted", red="red", tally=r"^Red: 0 of 16$",
               clues=r"^Clues: 0$", hint=r"^B1 to C2: .*\. 1 hint used$",
               summary="Painted: 1 red, 0 green, 0 blue, 0 white; 63 not painted. 1 hint used"),
    "de": dict(status=r"^Bereit\b", board="Brett", unpainted="nicht bemalt", red="rot", tally=r"^Rot: 0 von 16$",
               clues=r"^Hinweise: 0$", hint=r"^B1 bis C2: .*\. 1 Hinweis genutzt$",
               summary="Bemalt: 1 rot, 0 grün, 0 blau, 0 weiß; 63 nicht bemalt. 1 Hinweis genutzt"),
}


def check_tree(app, board, texts):
    frame = app[0]
    check(frame.getRole() == pyatspi.ROLE_FRAME, "the application's first child is no frame")
    check(board.table.name == texts["board"], "the table is named %r" % board.table.name)
    check(board.grid.nRows == 8 and board.grid.nColumns == 8,
          "the table has %d rows and %d columns" % (board.grid.nRows, board.grid.nColumns))
    first = extents(board.cell(0, 0))
    side = first[2]
    check(side > 0 and first[3] == side, "A1 is not a square: %r" % (first,))
    table_box = extents(board.table)
    for row in range(8):
        for column in range(8):
            cell = board.cell(column, row)
            check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "a cell's role is %s" % cell.getRoleName())
            square = "%s%d" % ("ABCDEFGH"[column], row + 1)
            expected = "%s, %s" % (square, texts["unpainted"])
            check(cell.name == expected, "cell %s is named %r, not %r" % (square, cell.name, expected))
            # The squares lie side by side with no gap, as the board draws them.
            want = (first[0] + column * side, first[1] + row * side, side, side)
            check(extents(cell) == want, "%s lies at %r, not %r" % (square, extents(cell), want))
    right, bottom = first[0] + 8 * side, first[1] + 8 * side
    check(table_box[0] <= first[0] and right <= table_box[0] + table_box[2]
          and table_box[1] <= first[1] and bottom <= table_box[1] + table_box[3],
          "the cells leave the board's window %r" % (table_box,))
    for pattern in (texts["tally"], texts["clues"], texts["status"]):
        check(find(frame, lambda o: re.search(pattern, o.name or "") is not None) is not None,
              "nothing in the window is named like %r" % pattern)
    return side


def check_pointer_matches_cells(board, texts, events):
    """A right click in the middle of a cell's extents paints that very cell (red is the
    first step), and the cell's new name is told; Ctrl+Z takes it back."""
    x, y, w, h = extents(board.cell(3, 5))
    events.clear()
    import subprocess
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "3"], check=True)
    events.wait_for(lambda e: e[0] == "object:property-change:accessible-name"
                    and e[1] == "D6, %s" % texts["red"], what="D6's new name")
    check(board.name(3, 5) == "D6, %s" % texts["red"], "D6 is named %r" % board.name(3, 5))
    key("ctrl+z")
    events.wait_for(lambda e: e[0] == "object:property-change:accessible-name"
                    and e[1] == "D6, %s" % texts["unpainted"], what="D6's name after undo")


def check_keys(board, texts, events, frame):
    point_keyboard_at(frame)
    start = board.cursor()
    check(start == (3, 5), "the click left the cursor at %r" % (start,))
    key("Home", "Page_Up")  # A1
    events.clear()
    key("Right")
    focused = events.wait_for(lambda e: e[0] == "object:state-changed:focused" and e[2] == 1,
                              what="focus on a cell")
    check(focused[1] == "B1, %s" % texts["unpainted"], "the focus went to %r" % focused[1])
    events.wait_for(lambda e: e[0] == "object:active-descendant-changed", what="active descendant")
    events.wait_for(lambda e: e[0] == "object:state-changed:focused" and e[2] == 0
                    and e[1] == "A1, %s" % texts["unpainted"], what="A1 losing the focus")
    check(board.cell(1, 0).getState().contains(pyatspi.STATE_FOCUSED), "B1 is not focused")
    check(not board.cell(0, 0).getState().contains(pyatspi.STATE_FOCUSED), "A1 is still focused")
    key("1")
    events.wait_for(lambda e: e[0] == "object:property-change:accessible-name"
                    and e[1] == "B1, %s" % texts["red"], what="B1's name after a paint")
    events.clear()
    key("h")
    text = events.announcement(texts["hint"])
    print("hint announced: %s" % text)
    events.clear()
    key("s")
    text = events.announcement("^" + re.escape(texts["summary"]) + "$")
    print("summary announced: %s" % text)


def main():
    texts = TEXTS[sys.argv[1]]
    events = Events()
    app = find_app()
    board = Board(find_board(app))
    check_tree(app, board, texts)
    check_pointer_matches_cells(board, texts, events)
    check_keys(board, texts, events, app[0])
    print("screen reader checks (%s) passed" % sys.argv[1])


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
