"""Wins a whole game with the keyboard, reading the game only through the accessibility
bus: asks every hint and hears each clue's announcement, deduces the board from the
clues, paints it square by square (checking each cell's name), submits with Tab and
Space, and hears the verdict. Prints what it heard and did."""

import re
import sys

import pyatspi

from board_reader import (Board, Events, Failure, check, find, find_app, find_board, key,
                          point_keyboard_at)

COLOURS = {"red": 1, "green": 2, "blue": 3, "white": 4}
COUNTS = {"one": 1, "two": 2, "three": 3, "four": 4}
NAMES = {v: k for k, v in COLOURS.items()}


def square(column, row):
    return "%s%d" % ("ABCDEFGH"[column], row + 1)


def move_to(board, events, column, row):
    here = board.cursor()
    keys = (["Right"] * (column - here[0]) + ["Left"] * (here[0] - column)
            + ["Down"] * (row - here[1]) + ["Up"] * (here[1] - row))
    if keys:
        key(*keys)
    for _ in range(100):
        if board.cursor() == (column, row):
            return
        events.pump(0.05)
    raise Failure("the cursor did not reach %s" % square(column, row))


def parse_clue(text, column, row):
    rx = r"^%s to %s: (.*?)(, some squares not painted)?\. \d+ hints? used$" % (
        square(column, row), square(column + 1, row + 1))
    match = re.match(rx, text)
    check(match is not None, "the announcement %r is not the clue of %s" % (text, square(column, row)))
    counts = [0] * 5
    for part in match.group(1).split(", "):
        count, colour = part.split(" ")
        counts[COLOURS[colour]] += COUNTS[count]
    check(sum(counts) == 4, "the clue %r does not count four squares" % text)
    return counts


def one_group_each(board):
    for colour in range(1, 5):
        squares = [i for i in range(64) if board[i] == colour]
        seen, todo = {squares[0]}, [squares[0]]
        while todo:
            i = todo.pop()
            c, r = divmod(i, 8)
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= c + dc < 8 and 0 <= r + dr < 8:
                    j = 8 * (c + dc) + r + dr
                    if board[j] == colour and j not in seen:
                        seen.add(j)
                        todo.append(j)
        if len(seen) != len(squares):
            return False
    return True


def solve(clues):
    """Every board (square i = 8 * column + row) fitting the 49 clues and the rule, up to
    two: one means the clues fix it."""
    board = [0] * 64
    used = {corner: [0] * 5 for corner in clues}
    total = [0] * 5
    found = []

    def corners(i):
        c, r = divmod(i, 8)
        return [(cc, rr) for cc in (c - 1, c) for rr in (r - 1, r) if 0 <= cc < 7 and 0 <= rr < 7]

    def place(i):
        if len(found) == 2:
            return
        if i == 64:
            if one_group_each(board):
                found.append(list(board))
            return
        for colour in range(1, 5):
            if total[colour] == 16:
                continue
            areas = corners(i)
            if any(used[a][colour] == clues[a][colour] for a in areas):
                continue
            for a in areas:
                used[a][colour] += 1
            total[colour] += 1
            board[i] = colour
            place(i + 1)
            for a in areas:
                used[a][colour] -= 1
            total[colour] -= 1
        board[i] = 0

    place(0)
    return found


def main():
    events = Events()
    app = find_app()
    frame = app[0]
    board = Board(find_board(app))
    point_keyboard_at(frame)
    key("Home", "Page_Up")
    clues = {}
    hints = 0
    for row in range(7):
        for column in range(7):
            move_to(board, events, column, row)
            events.clear()
            key("h")
            hints += 1
            text = events.announcement(r"\b%d hints? used$" % hints)
            clues[(column, row)] = parse_clue(text, column, row)
            if hints <= 3:
                print("heard: %s" % text)
    print("heard %d clues" % len(clues))
    boards = solve(clues)
    check(len(boards) == 1, "%d boards fit the clues" % len(boards))
    solution = boards[0]
    for column in range(8):
        rows = range(8) if column % 2 == 0 else range(7, -1, -1)
        for row in rows:
            move_to(board, events, column, row)
            key(str(solution[8 * column + row]))
            want = "%s, %s" % (square(column, row), NAMES[solution[8 * column + row]])
            events.wait_for(lambda e: e[1] == want or board.name(column, row) == want,
                            what="the cell named %r" % want)
    print("painted: " + " ".join(
        "".join("RGBW"[solution[8 * c + r] - 1] for c in range(8)) for r in range(8)))
    events.clear()
    key("Tab")
    submit = find(frame, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Submit Guess")
    for _ in range(100):
        if submit.getState().contains(pyatspi.STATE_FOCUSED):
            break
        events.pump(0.05)
    check(submit.getState().contains(pyatspi.STATE_FOCUSED), "Tab did not reach Submit Guess")
    key("space")
    verdict = events.announcement(r"^The guess is (right|wrong)")
    print("heard: %s" % verdict)
    check(verdict.startswith("The guess is right"), "the guess was not right")
    wrong = [board.name(c, r) for c in range(8) for r in range(8) if "wrong" in board.name(c, r)]
    check(not wrong, "cells read wrong: %r" % wrong)
    dialog = None
    for _ in range(100):
        # The congratulation is a modal window of its own.
        dialog = next((w for w in find_app() if w.getState().contains(pyatspi.STATE_MODAL)
                       and w.getState().contains(pyatspi.STATE_SHOWING)), None)
        if dialog is not None:
            break
        events.pump(0.1)
    check(dialog is not None, "no congratulation came up; the windows: %r" % [
        (w.getRoleName(), w.name, w.getState().getStates()) for w in find_app()])
    print("the game is won; the dialog %r is up" % dialog.name)
    key("Return")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
