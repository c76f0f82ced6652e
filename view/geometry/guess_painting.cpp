/*
 * Picks the code a release leaves: the next code when pressed and released on one square,
 * otherwise the pressed square's code.
 */
#include "view/geometry/guess_painting.h"

namespace zonero {

ColourCode PaintedColour(const Board& guess, BoardSquare target, BoardSquare pressed) {
    if (pressed == target) {
        return NextColourCode(guess[SquareIndex(target.column, target.row)]);
    }
    return guess[SquareIndex(pressed.column, pressed.row)];
}

}  // namespace zonero
