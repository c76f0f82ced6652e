/*
 * Turns toolkit key codes into board actions by searching one constant table in order, and applies
 * cursor moves and hint corners, clamped to the board.
 */
#include "view/board_keys.h"

#include <algorithm>
#include <array>

#include <wx/defs.h>

namespace zonero {

namespace {

// Moves keep colour 0 and the default reading; only the steps matter.
constexpr BoardKey Move(int columnStep, int rowStep) {
    return {BoardKeyAction::MoveCursor, 0, columnStep, rowStep};
}

constexpr BoardKey Paint(ColourCode colour) {
    return {BoardKeyAction::Paint, colour};
}

constexpr BoardKey Read(BoardReading reading) {
    return {BoardKeyAction::Read, 0, 0, 0, reading};
}

struct KeyRow {
    // Padding holds WXK_NONE, which BoardKeyOf rejects before searching, so padding never matches
    // a key.
    std::array<int, 5> codes;  // the unused places hold WXK_NONE
    BoardKey key;
};

// The first row listing a code wins; Delete and Backspace clear a square just as 0 does.
constexpr std::array kKeys = {
    KeyRow{{WXK_LEFT, WXK_NUMPAD_LEFT}, Move(-1, 0)},
    KeyRow{{WXK_RIGHT, WXK_NUMPAD_RIGHT}, Move(1, 0)},
    KeyRow{{WXK_UP, WXK_NUMPAD_UP}, Move(0, -1)},
    KeyRow{{WXK_DOWN, WXK_NUMPAD_DOWN}, Move(0, 1)},
    KeyRow{{WXK_HOME, WXK_NUMPAD_HOME}, Move(-kBoardSide, 0)},
    KeyRow{{WXK_END, WXK_NUMPAD_END}, Move(kBoardSide, 0)},
    KeyRow{{WXK_PAGEUP, WXK_NUMPAD_PAGEUP}, Move(0, -kBoardSide)},
    KeyRow{{WXK_PAGEDOWN, WXK_NUMPAD_PAGEDOWN}, Move(0, kBoardSide)},
    KeyRow{{'0', WXK_NUMPAD0, WXK_DELETE, WXK_NUMPAD_DELETE, WXK_BACK}, Paint(0)},
    KeyRow{{'1', WXK_NUMPAD1}, Paint(1)},
    KeyRow{{'2', WXK_NUMPAD2}, Paint(2)},
    KeyRow{{'3', WXK_NUMPAD3}, Paint(3)},
    KeyRow{{'4', WXK_NUMPAD4}, Paint(4)},
    KeyRow{{WXK_SPACE, WXK_NUMPAD_SPACE}, {BoardKeyAction::Step}},
    KeyRow{{'H', 'h'}, {BoardKeyAction::Hint}},
    KeyRow{{'R', 'r'}, Read(BoardReading::Row)},
    KeyRow{{'C', 'c'}, Read(BoardReading::Column)},
    KeyRow{{'L', 'l'}, Read(BoardReading::Clues)},
    KeyRow{{'S', 's'}, Read(BoardReading::Summary)},
    // Enter must never reach a button.
    KeyRow{{WXK_RETURN, WXK_NUMPAD_ENTER}, {BoardKeyAction::Ignore}},
};

}  // namespace

BoardKey BoardKeyOf(int keyCode, bool withCtrlOrAlt) {
    // The default key's action is None, so these keys are passed on.
    if (withCtrlOrAlt || keyCode == WXK_NONE) {
        return {};
    }
    for (const KeyRow& row : kKeys) {
        if (std::ranges::find(row.codes, keyCode) != row.codes.end()) {
            return row.key;
        }
    }
    return {};
}

BoardSquare MoveBoardCursor(BoardSquare cursor, const BoardKey& key) {
    // Home on column 3 steps by -8 to -5, clamped to 0; End steps to 11, clamped to 7.
    return {std::clamp(cursor.column + key.columnStep, 0, kBoardSide - 1),
            std::clamp(cursor.row + key.rowStep, 0, kBoardSide - 1)};
}

BoardSquare HintCornerAt(BoardSquare cursor) {
    // An area spans two columns and two rows, so its corner stops at 6: a cursor on column 7, row
    // 3 gives corner 6,3.
    return {std::min(cursor.column, kBoardSide - 2), std::min(cursor.row, kBoardSide - 2)};
}

}  // namespace zonero
