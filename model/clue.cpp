#include "model/clue.h"

#include <algorithm>

namespace zonero {

Clue MakeClue(const Board& secret, int column, int row) {
    Clue clue{column,
              row,
              {secret[SquareIndex(column, row)], secret[SquareIndex(column, row + 1)],
               secret[SquareIndex(column + 1, row)], secret[SquareIndex(column + 1, row + 1)]}};
    std::sort(clue.colours.begin(), clue.colours.end());
    return clue;
}

}  // namespace zonero
