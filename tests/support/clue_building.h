#pragma once

#include <string>

#include "model/board.h"
#include "model/clue.h"

namespace zonero {

// '1' while any of the area's four guess squares is unpainted, else '0'.
inline char UnpaintedFlag(const Board& guess, int i, int j) {
    const bool unpainted = guess[SquareIndex(i, j)] == 0 || guess[SquareIndex(i, j + 1)] == 0 ||
                           guess[SquareIndex(i + 1, j)] == 0 ||
                           guess[SquareIndex(i + 1, j + 1)] == 0;
    return unpainted ? '1' : '0';
}

// The clue of the area with left column i and top row j (both 0..6) as the clue list
// shows it in text mode: its label and the four secret codes in ascending order.
inline std::string BuildClueText(const Board& secret, int i, int j) {
    return ClueText(MakeClue(secret, i, j));
}

}  // namespace zonero
