/*
 * Derives the board's pixel geometry from the client size and label font metrics, then maps points
 * to squares and squares to rectangles with it.
 */
#include "view/board_layout.h"

BoardLayout ComputeBoardLayout(int clientWidth, int clientHeight, int lineHeight, int widestChar) {
    BoardLayout layout;
    layout.client = {0, 0, clientWidth, clientHeight};
    layout.board = layout.client;
    // The label margin is 1.75 line heights: a line height of 16 gives 28.
    layout.board.top += lineHeight * 7 / 4;
    layout.board.left += widestChar * 7 / 4;
    // A client height of 300 gives (300 - 28) / 8 = 34; a low view gives 0 or less.
    layout.squareSize = (layout.client.bottom - layout.board.top) / 8;
    layout.board.right = layout.board.left + 8 * layout.squareSize;
    layout.board.bottom = layout.board.top + 8 * layout.squareSize;
    return layout;
}

bool IsOnBoard(const BoardLayout& layout, int x, int y) {
    const PixelRect& b = layout.board;
    return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

BoardSquare SquareFromPoint(const BoardLayout& layout, int x, int y) {
    const int s = layout.squareSize;
    // IsOnBoard is false whenever s is 0 or less, because right then does not exceed left, so the
    // division never meets a zero.
    return {(x - layout.board.left) / s, (y - layout.board.top) / s};
}

PixelRect GetSquareRect(const BoardLayout& layout, int column, int row) {
    const int s = layout.squareSize;
    const int left = layout.board.left + column * s;
    const int top = layout.board.top + row * s;
    return {left, top, left + s, top + s};
}
