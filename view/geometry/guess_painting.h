#pragma once

#include "model/board.h"

namespace zonero {

// The code after `code` in the painting order unpainted, red, green, blue, white.
constexpr ColourCode NextColourCode(ColourCode code) {
    return (code + 1) % (kColourCount + 1);
}

// The code the painting gesture's release on `target` gives it: the pressed square steps
// through unpainted, red, green, blue, white and back; any other square takes the pressed
// square's code, unpainted included.
ColourCode PaintedColour(const Board& guess, BoardSquare target, BoardSquare pressed);

}  // namespace zonero
