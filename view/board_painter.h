#pragma once

#include <optional>

#include <wx/dc.h>

#include "model/board.h"
#include "model/solver/solver.h"
#include "view/geometry/board_layout.h"
#include "view/geometry/hint_area.h"

namespace zonero {

// What one paint of the board shows besides its geometry.
struct BoardPicture {
    const Board& guess;
    const Board& secret;
    bool revealed;       // wrong squares get a disc of their true colour
    HintArea highlight;  // shown inverted; none for no highlight
    // Each painted colour, and each disc, carries the shape of its colour.
    bool colourSymbols = false;
    // Per square, the colours no board fitting the clues allows: a square painted in one
    // of them gets a cross. Nothing while the aid is off or the board is revealed.
    SquareColours ruledOut{};
    // The keyboard's square, framed inside its colour area; none while the cursor is hidden.
    std::optional<BoardSquare> cursor;
};

// The 64 squares, column by column, each from top to bottom, with 2-pixel bevels, then
// the highlight, the cursor, and the letters above the board and the digits to its left in
// the DC's font. The DC's background around the board must already be painted.
void PaintBoard(wxDC& dc, const BoardLayout& layout, const BoardPicture& picture);

}  // namespace zonero
