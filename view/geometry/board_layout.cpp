/*
 * Turns the client size and the label font's metrics into the board's pixel rectangle, square size
 * and row-label column. SquareAt and GetSquareRect convert between pixels and squares using that
 * layout, and NarrowestViewWidth reruns the layout with an unbounded width.
 */
#include "view/geometry/board_layout.h"

namespace zonero {

BoardLayout ComputeBoardLayout(int clientWidth, int clientHeight, LabelMetrics font) {
    BoardLayout layout;
    layout.client = {0, 0, clientWidth, clientHeight};
    layout.board = layout.client;
    layout.board.top += font.lineHeight * 7 / 4;
    const int labelWidth = font.widestChar * 7 / 4;
    layout.board.left += labelWidth;
    // With a 400×300 client, lineHeight 16 and widestChar 8: the top is 28, the left is 14, and S
    // = min(272/8, 386/8) = 34.
    layout.squareSize = (layout.client.bottom - layout.board.top) / 8;
    const int widthSquare = (layout.client.right - layout.board.left) / 8;
    if (widthSquare < layout.squareSize) {
        layout.squareSize = widthSquare;
    }
    const int spare = layout.client.right - (layout.board.left + 8 * layout.squareSize);
    // Continuing the example, spare = 400 - 286 = 114, so the left edge moves to 71 and
    // rowLabelLeft becomes 57; a board with no squares is not centred.
    if (layout.squareSize > 0 && spare > 0) {
        layout.board.left += spare / 2;
    }
    layout.rowLabelLeft = layout.board.left - labelWidth;
    layout.board.right = layout.board.left + 8 * layout.squareSize;
    layout.board.bottom = layout.board.top + 8 * layout.squareSize;
    return layout;
}

int NarrowestViewWidth(int clientHeight, LabelMetrics font) {
    // Wide enough that the height alone sets the square size, far from overflowing.
    constexpr int kUnboundedWidth = 1 << 24;
    const BoardLayout layout = ComputeBoardLayout(kUnboundedWidth, clientHeight, font);
    // Centring shifts both ends by the same amount, so this difference is always labelWidth + 8·S.
    return layout.board.right - layout.rowLabelLeft;
}

std::optional<BoardSquare> SquareAt(const BoardLayout& layout, int x, int y) {
    const PixelRect& b = layout.board;
    // When S ≤ 0 the board has no inside, so the division below never sees zero.
    if (!(b.left < x && x < b.right && b.top < y && y < b.bottom)) {
        return std::nullopt;
    }
    const int s = layout.squareSize;
    return BoardSquare{(x - b.left) / s, (y - b.top) / s};
}

PixelRect GetSquareRect(const BoardLayout& layout, BoardSquare square) {
    const int s = layout.squareSize;
    // The square is not range-checked; the row and column are simply scaled by S.
    const int left = layout.board.left + square.column * s;
    const int top = layout.board.top + square.row * s;
    return {left, top, left + s, top + s};
}

}  // namespace zonero
