/*
 * Applies the painting gesture to the guess board: PaintedColour picks the new code, and
 * SetGuessSquare stores it and reports the old and new codes so callers can adjust counts.
 */
#include "view/guess_painting.h"

ColourCode PaintedColour(const Board& guess, BoardSquare target, BoardSquare pressed) {
    if (pressed == target) {
        return NextColourCode(guess[SquareIndex(target.column, target.row)]);
    }
    return guess[SquareIndex(pressed.column, pressed.row)];
}

SquareChange SetGuessSquare(Board& guess, BoardSquare square, ColourCode colour) {
    ColourCode& code = guess[SquareIndex(square.column, square.row)];
    // Built before the write, so before holds the square's old code.
    const SquareChange change{code, colour};
    code = colour;
    return change;
}

SquareChange PaintGuessSquare(Board& guess, BoardSquare target, BoardSquare pressed) {
    return SetGuessSquare(guess, target, PaintedColour(guess, target, pressed));
}
