#include "model/board.h"

#include <algorithm>

namespace zonero {

int RegionSize(Board& board, int i, int j, ColourCode code) {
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

bool IsValidSecretBoard(const Board& board) {
    std::array<int, kColourCount + 1> counts{};
    for (const ColourCode code : board) {
        if (!IsColourCode(code)) {
            return false;
        }
        ++counts[static_cast<std::size_t>(code)];
    }
    if (std::any_of(counts.begin() + 1, counts.end(),
                    [](int n) { return n != kSquaresPerColour; })) {
        return false;
    }
    // With sixteen squares per code, a code is one group exactly when the group of its
    // first square holds all sixteen.
    Board scratch = board;
    for (ColourCode code = 1; code <= kColourCount; ++code) {
        const auto first = std::find(scratch.begin(), scratch.end(), code);
        const int index = static_cast<int>(first - scratch.begin());
        if (RegionSize(scratch, index / kBoardSide, index % kBoardSide, code) !=
            kSquaresPerColour) {
            return false;
        }
    }
    return true;
}

}  // namespace zonero
