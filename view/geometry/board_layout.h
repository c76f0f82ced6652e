#pragma once

#include <optional>

#include "base/pixel_rect.h"
#include "model/board.h"

namespace zonero {

// The board's geometry, computed from the label font and the client size whenever either
// changes. All divisions truncate toward zero.

// The two measures of the label font that the board's margins, and with them the main
// window's width, follow.
struct LabelMetrics {
    int lineHeight = 0;  // character height plus external leading
    int widestChar = 0;  // width of the widest printable ASCII character
};

struct BoardLayout {
    PixelRect client;
    PixelRect board;
    int squareSize = 0;    // S; 0 or less when the view is too small for a board
    int rowLabelLeft = 0;  // the row labels stand between this and the board's left edge
    bool operator==(const BoardLayout&) const = default;
};

// The board starts 7/4 of the label font's line height below the top and 7/4 of its
// widest character right of the row labels; the square size follows the client height,
// and the width too where the view is narrower than that board, so that nothing beside
// the view ever covers a part of the board. In a view wider than the board with its
// labels (maximised, full screen), both stand centred across the view's width.
BoardLayout ComputeBoardLayout(int clientWidth, int clientHeight, LabelMetrics font);

// The narrowest view that shows the whole board of a view `clientHeight` high, with its
// row labels: what the main window's width rule gives the board.
int NarrowestViewWidth(int clientHeight, LabelMetrics font);

// The square under a point strictly inside the board; none for a point on the board's
// outermost left column or top row, or on its right or bottom edge, or off it.
std::optional<BoardSquare> SquareAt(const BoardLayout& layout, int x, int y);

PixelRect GetSquareRect(const BoardLayout& layout, BoardSquare square);

}  // namespace zonero
