#pragma once

#include "model/board.h"
#include "view/board_layout.h"

struct SquareChange {
    ColourCode before = 0;
    ColourCode after = 0;
};

// The painting gesture's release on `target`: the pressed square steps through unpainted,
// red, green, blue, white and back; any other square takes the pressed square's code,
// unpainted included.
SquareChange PaintGuessSquare(Board& guess, BoardSquare target, BoardSquare pressed);

constexpr bool IsColourCode(ColourCode code) {
    return code >= 1 && code <= kColourCount;
}
