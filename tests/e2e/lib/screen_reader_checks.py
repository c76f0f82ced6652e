"""The main window through the accessibility bus: the board's table and cells, the named
panel, a cursor move's focus events, a paint's name change and a hint's announcement; the
clue list's rows as items in words; the Board Number dialog's controls all named; the High
Scores dialog's rows. Argument: the language the program runs in, "en" or "de" (German
runs with clues as text, English with colour squares)."""

import re
import sys
import time

import pyatspi

from board_reader import (Board, Events, Failure, check, extents, find, find_all, find_app,
                          find_board, key, point_keyboard_at)

TEXTS = {
    "en": dict(status=r"^Ready\b", board="Board", unpainted="not painted", red="red", tally=r"^Red: 0 of 16$",
               clues=r"^Clues: 0$", hint=r"^B1 to C2: .*\. 1 hint used$",
               summary="Painted: 1 red, 0 green, 0 blue, 0 white; 63 not painted. 1 hint used",
               list="Clues", clue=r"^%s to %s: {0}(, {0})*(, some squares not painted)?$".format(
                   "(one|two|three|four) (red|green|blue|white)"), menu="alt+g", board_number="b",
               high_score="h", fields=["This board", "Play board"], scores="High Scores",
               rows=["1, Bob, 12 hints", "2, Ann, 1 hint"] + ["%d, Nobody, 1000 hints" % r for r in range(3, 11)]),
    "de": dict(status=r"^Bereit\b", board="Brett", unpainted="nicht bemalt", red="rot", tally=r"^Rot: 0 von 16$",
               clues=r"^Hinweise: 0$", hint=r"^B1 bis C2: .*\. 1 Hinweis genutzt$",
               summary="Bemalt: 1 rot, 0 grün, 0 blau, 0 weiß; 63 nicht bemalt. 1 Hinweis genutzt",
               list="Hinweise", clue=r"^%s bis %s: {0}(, {0})*(, einige Felder nicht bemalt)?$".format(
                   "(ein|zwei|drei|vier) (rot|grün|blau|weiß)"), menu="alt+s", board_number="f",
               high_score="s", fields=["Dieses Spielfeld", "Spielfeld spielen"], scores="Bestenliste",
               rows=["1, Bob, 12 Hinweise", "2, Ann, 1 Hinweis"] + ["%d, Nobody, 1000 Hinweise" % r for r in range(3, 11)]),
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


def check_clue_rows(frame, texts, events):
    """After the hint at B1, one more at C1: the clue list holds one item per clue, each
    the clue in words as announced, the new one told as an added child."""
    clues = find(frame, lambda o: o.getRole() == pyatspi.ROLE_LIST and o.name == texts["list"])
    check(clues is not None, "no list named %r in the window" % texts["list"])
    check(clues.childCount == 1, "the clue list has %d items after one hint" % clues.childCount)
    events.clear()
    key("Right", "h")
    said = events.announcement(r"^C1 .*\. 2 ")
    events.wait_for(lambda e: e[0] == "object:children-changed:add" and e[1] == texts["list"],
                    what="an item added to the clue list")
    check(clues.childCount == 2, "the clue list has %d items after two hints" % clues.childCount)
    for index, corners in enumerate((("B1", "C2"), ("C1", "D2"))):
        item = clues[index]
        check(item.getRole() == pyatspi.ROLE_LIST_ITEM, "a clue row's role is %s" % item.getRoleName())
        check(re.match(texts["clue"] % corners, item.name) is not None,
              "clue row %d reads %r" % (index, item.name))
        print("clue row %d: %s" % (index, item.name))
    check(said.startswith(clues[1].name + ". "), "the row %r is not the clue heard, %r" % (clues[1].name, said))


def open_dialog(app, texts, item, events):
    point_keyboard_at(app[0])
    key(texts["menu"])
    events.pump(0.5)
    key(texts[item])
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        dialogs = [w for w in app if w is not None and w.getIndexInParent() > 0]
        if dialogs:
            return dialogs[0]
        events.pump(0.1)
    raise Failure("no dialog opened with %s" % texts[item])


CONTROLS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
            pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
            pyatspi.ROLE_TABLE, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER)


def check_dialogs(app, texts, events):
    dialog = open_dialog(app, texts, "board_number", events)
    controls = find_all(dialog, lambda o: o.getRole() in CONTROLS)
    check(len(controls) >= 5, "the Board Number dialog shows %d controls" % len(controls))
    unnamed = [o.getRoleName() for o in controls if not o.name]
    check(not unnamed, "unnamed controls in the Board Number dialog: %r" % unnamed)
    fields = [o.name for o in controls if o.getRole() == pyatspi.ROLE_TEXT]
    check(fields == texts["fields"], "the Board Number fields are named %r" % fields)
    key("Escape")
    events.pump(1)
    dialog = open_dialog(app, texts, "high_score", events)
    rows = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_LIST and o.name == texts["scores"])
    check(rows is not None, "no list named %r in the High Scores dialog" % texts["scores"])
    names = [item.name for item in rows]
    check(names == texts["rows"], "the high score rows read %r" % names)
    print("high score rows: %s" % "; ".join(names))
    key("Escape")
    events.pump(1)


def main():
    texts = TEXTS[sys.argv[1]]
    events = Events()
    app = find_app()
    board = Board(find_board(app))
    check_tree(app, board, texts)
    check_pointer_matches_cells(board, texts, events)
    check_keys(board, texts, events, app[0])
    check_clue_rows(app[0], texts, events)
    check_dialogs(app, texts, events)
    print("screen reader checks (%s) passed" % sys.argv[1])


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
