/*
 * Maps a pointer position to the 2x2 hint area at the nearest inner grid corner, and turns an area
 * back into one pixel block spanning its top-left and bottom-right squares' rectangles.
 */
#include "view/geometry/hint_area.h"

#include <algorithm>

namespace zonero {

namespace {

// The grid line nearest to `offset` pixels into the board, held to the inner lines 1..7.
int NearestInnerLine(int offset, int squareSize) {
    // With a square size of 40, offset 59 gives (59+20)/40 = 1 and offset 60 gives 2, so a point
    // exactly halfway takes the higher line.
    return std::clamp((offset + squareSize / 2) / squareSize, 1, 7);
}

}  // namespace

HintArea SnapToArea(const BoardLayout& layout, int x, int y) {
    const PixelRect& b = layout.board;
    if (!(b.left <= x && x < b.right && b.top <= y && y < b.bottom)) {
        return {};
    }
    const int gx = NearestInnerLine(x - b.left, layout.squareSize);
    const int gy = NearestInnerLine(y - b.top, layout.squareSize);
    return BoardSquare{gx - 1, gy - 1};
}

PixelRect HintAreaRect(const BoardLayout& layout, const HintArea& area) {
    if (!area) {
        return {};
    }
    const PixelRect topLeft = GetSquareRect(layout, *area);
    const PixelRect bottomRight = GetSquareRect(layout, {area->column + 1, area->row + 1});
    return {topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom};
}

}  // namespace zonero
