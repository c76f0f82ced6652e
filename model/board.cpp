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
    for (const SquareMask squares : working.Masks()) {
        // With sixteen squares, a code is one group exactly when the group of one of its
        // squares holds all of them.
        if (std::popcount(squares) != kSquaresPerColour ||
            GroupOf(squares, squares & (~squares + 1)) != squares) {
            return false;
        }
    }
    return true;
}

}  // namespace zonero
