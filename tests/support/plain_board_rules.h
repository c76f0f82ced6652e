#pragma once

#include <utility>

#include "model/board.h"

namespace zonero::test {

// The board rule's checks written the plain way, on copied arrays with flood fills: what
// the generator's bit-mask WorkingBoard is compared with.

// Size of the orthogonal group of `code` holding (i, j); every counted square of the
// scratch board becomes -1, a mark no colour uses.
inline int RegionSize(Board& board, int i, int j, ColourCode code) {
    // Depth-first in the order left, right, up, down; a square is tested only when its
    // turn comes, so squares counted by an earlier branch already read -1.
    board[SquareIndex(i, j)] = -1;
    int count = 1;
    if (i > 0 && board[SquareIndex(i - 1, j)] == code) {
        count += RegionSize(board, i - 1, j, code);
    }
    if (i < kBoardSide - 1 && board[SquareIndex(i + 1, j)] == code) {
        count += RegionSize(board, i + 1, j, code);
    }
    if (j > 0 && board[SquareIndex(i, j - 1)] == code) {
        count += RegionSize(board, i, j - 1, code);
    }
    if (j < kBoardSide - 1 && board[SquareIndex(i, j + 1)] == code) {
        count += RegionSize(board, i, j + 1, code);
    }
    return count;
}

inline void SwapSquares(Board& board, int i1, int j1, int i2, int j2) {
    std::swap(board[SquareIndex(i1, j1)], board[SquareIndex(i2, j2)]);
}

// Number of 2x2 areas (0 to 49) whose four squares hold one code.
inline int CountSolidAreas(const Board& board) {
    int count = 0;
    for (int i = 0; i < kBoardSide - 1; ++i) {
        for (int j = 0; j < kBoardSide - 1; ++j) {
            const ColourCode a = board[SquareIndex(i, j)];
            if (board[SquareIndex(i + 1, j)] == a && board[SquareIndex(i + 1, j + 1)] == a &&
                board[SquareIndex(i, j + 1)] == a) {
                ++count;
            }
        }
    }
    return count;
}

// After a swap: the groups of (i1, j1) and of (i2, j2) each hold exactly 16 squares.
inline bool SwapKeepsGroups(const Board& board, int i1, int j1, int i2, int j2) {
    Board scratch = board;
    if (RegionSize(scratch, i1, j1, board[SquareIndex(i1, j1)]) != kSquaresPerColour) {
        return false;
    }
    // The squares marked by the first count held the other code, so they do not
    // disturb this one.
    return RegionSize(scratch, i2, j2, board[SquareIndex(i2, j2)]) == kSquaresPerColour;
}

}  // namespace zonero::test
