#pragma once

#include "view/geometry/board_layout.h"

namespace zonero {

// A 2x2 hint area as square indices (right = left + 1, bottom = top + 1), or none with
// all four at -1.
struct HintArea {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    bool IsNone() const { return left == -1; }
    bool operator==(const HintArea&) const = default;
};

// The area around the inner grid corner nearest to the point; none off the board
// (here the board's own edge pixels count as on it). A point halfway between two grid
// lines goes to the right or lower one; near the edges the corner is held back to the
// first or last inner one.
HintArea SnapToArea(const BoardLayout& layout, int x, int y);

// The pixels of the area's four squares, one block of 2S x 2S; empty for none.
PixelRect HintAreaRect(const BoardLayout& layout, const HintArea& area);

}  // namespace zonero
