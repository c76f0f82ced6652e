#pragma once

#include <array>
#include <string_view>

#include "model/board.h"

namespace zonero::test {

// A board written as eight rows from the top, each the codes of columns A to H, the
// way a player reads it; '.' stands for 0.
inline Board BoardFromRows(const std::array<std::string_view, 8>& rows) {
    Board board{};
    for (int j = 0; j < kBoardSide; ++j) {
        for (int i = 0; i < kBoardSide; ++i) {
            const char c = rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            board[SquareIndex(i, j)] = c == '.' ? 0 : c == '-' ? -1 : c - '0';
        }
    }
    return board;
}

inline Board FilledBoard(ColourCode code) {
    Board board{};
    board.fill(code);
    return board;
}

}  // namespace zonero::test
