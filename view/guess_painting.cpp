#include "view/guess_painting.h"

SquareChange PaintGuessSquare(Board& guess, BoardSquare target, BoardSquare pressed) {
    ColourCode& square = guess[SquareIndex(target.column, target.row)];
    SquareChange change{square, square};
    if (pressed == target) {
        change.after = (square + 1) % (kColourCount + 1);
    } else {
        change.after = guess[SquareIndex(pressed.column, pressed.row)];
    }
    square = change.after;
    return change;
}
