#include "model/board.h"

#include <algorithm>
#include <bit>

#include "model/working_board.h"

namespace zonero {

bool IsValidSecretBoard(const Board& board) {
    if (!std::all_of(board.begin(), board.end(), IsColourCode)) {
        return false;
    }
    const WorkingBoard working(board);
    for (ColourCode code = 1; code <= kColourCount; ++code) {
        // With sixteen squares, a code is one group exactly when the group of one of its
        // squares holds all of them.
        const SquareMask squares = working.SquaresOf(code);
        if (std::popcount(squares) != kSquaresPerColour ||
            GroupOf(squares, squares & (~squares + 1)) != squares) {
            return false;
        }
    }
    return true;
}

}  // namespace zonero
