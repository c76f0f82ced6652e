#include "view/board_keys.h"

#include <algorithm>

#include <wx/defs.h>

namespace zonero {

BoardKey BoardKeyOf(int keyCode, bool withCtrlOrAlt) {
    if (withCtrlOrAlt) {
        return {};
    }
    const auto move = [](int columnStep, int rowStep) {
        return BoardKey{BoardKeyAction::MoveCursor, 0, columnStep, rowStep};
    };
    const auto paint = [](ColourCode colour) { return BoardKey{BoardKeyAction::Paint, colour}; };
    const auto read = [](BoardReading reading) {
        return BoardKey{BoardKeyAction::Read, 0, 0, 0, reading};
    };
    switch (keyCode) {
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT:
            return move(-1, 0);
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT:
            return move(1, 0);
        case WXK_UP:
        case WXK_NUMPAD_UP:
            return move(0, -1);
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN:
            return move(0, 1);
        case WXK_HOME:
        case WXK_NUMPAD_HOME:
            return move(-kBoardSide, 0);
        case WXK_END:
        case WXK_NUMPAD_END:
            return move(kBoardSide, 0);
        case WXK_PAGEUP:
        case WXK_NUMPAD_PAGEUP:
            return move(0, -kBoardSide);
        case WXK_PAGEDOWN:
        case WXK_NUMPAD_PAGEDOWN:
            return move(0, kBoardSide);
        case '0':
        case WXK_NUMPAD0:
        case WXK_DELETE:
        case WXK_NUMPAD_DELETE:
        case WXK_BACK:
            return paint(0);
        case '1':
        case WXK_NUMPAD1:
            return paint(1);
        case '2':
        case WXK_NUMPAD2:
            return paint(2);
        case '3':
        case WXK_NUMPAD3:
            return paint(3);
        case '4':
        case WXK_NUMPAD4:
            return paint(4);
        case WXK_SPACE:
        case WXK_NUMPAD_SPACE:
            return {BoardKeyAction::Step};
        case 'H':
        case 'h':
            return {BoardKeyAction::Hint};
        case 'R':
        case 'r':
            return read(BoardReading::Row);
        case 'C':
        case 'c':
            return read(BoardReading::Column);
        case 'L':
        case 'l':
            return read(BoardReading::Clues);
        case 'S':
        case 's':
            return read(BoardReading::Summary);
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            return {BoardKeyAction::Ignore};
        default:
            return {};
    }
}

BoardSquare MoveBoardCursor(BoardSquare cursor, const BoardKey& key) {
    return {std::clamp(cursor.column + key.columnStep, 0, kBoardSide - 1),
            std::clamp(cursor.row + key.rowStep, 0, kBoardSide - 1)};
}

BoardSquare HintCornerAt(BoardSquare cursor) {
    return {std::min(cursor.column, kBoardSide - 2), std::min(cursor.row, kBoardSide - 2)};
}

}  // namespace zonero
