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

// The code after `code` in the painting order unpainted, red, green, blue, white.
constexpr ColourCode NextColourCode(ColourCode code) {
    return (code + 1) % (kColourCount + 1);
}

// The code the painting gesture's release on `target` gives it (see PaintGuessSquare).
ColourCode PaintedColour(const Board& guess, BoardSquare target, BoardSquare pressed);

// Puts `colour` on `square` of the guess.
SquareChange SetGuessSquare(Board& guess, BoardSquare square, ColourCode colour);

constexpr bool IsColourCode(ColourCode code) {
    return code >= 1 && code <= kColourCount;
}
