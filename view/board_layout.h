#pragma once

// The board's geometry, recomputed from the label font and the client size at every
// paint. All divisions truncate toward zero.

// A pixel rectangle covering left <= x < right and top <= y < bottom.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// Column and row of one square, 0..7 each.
struct BoardSquare {
    int column = 0;
    int row = 0;
    bool operator==(const BoardSquare&) const = default;
};

struct BoardLayout {
    PixelRect client;
    PixelRect board;
    int squareSize = 0;  // S; 0 or less when the view is too low for a board
    bool operator==(const BoardLayout&) const = default;
};

// lineHeight is the label font's character height plus external leading, widestChar the
// width of its widest character. The square size follows the client height alone.
BoardLayout ComputeBoardLayout(int clientWidth, int clientHeight, int lineHeight, int widestChar);

// Strictly inside the board: a point on its outermost left column or top row, or on its
// right or bottom edge, is not on it.
bool IsOnBoard(const BoardLayout& layout, int x, int y);

// Only meaningful where IsOnBoard holds.
BoardSquare SquareFromPoint(const BoardLayout& layout, int x, int y);

PixelRect GetSquareRect(const BoardLayout& layout, int column, int row);
