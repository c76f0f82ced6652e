#pragma once

#include <optional>

#include "view/geometry/board_layout.h"

namespace zonero {

// A 2x2 hint area by its top-left square, or none.
using HintArea = std::optional<BoardSquare>;

// The area around the inner grid corner nearest to the point; none off the board
// (here the board's own edge pixels count as on it). A point halfway between two grid
// lines goes to the right or lower one; near the edges the corner is held back to the
// first or last inner one.
HintArea SnapToArea(const BoardLayout& layout, int x, int y);

// The pixels of the area's four squares, one block of 2S x 2S; empty for none.
PixelRect HintAreaRect(const BoardLayout& layout, const HintArea& area);

}  // namespace zonero
