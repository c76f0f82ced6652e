#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zonero {

// 1 red, 2 green, 3 blue, 4 white; 0 an unpainted guess square.
using ColourCode = std::int32_t;

// The square in column i (0 = left, 'A') and row j (0 = top, '1') is element 8*i + j,
// so a column's eight squares are consecutive.
using Board = std::array<ColourCode, 64>;

inline constexpr int kBoardSide = 8;
inline constexpr int kColourCount = 4;
inline constexpr int kSquaresPerColour = 16;

// Column and row of one square, 0..7 each.
struct BoardSquare {
    int column = 0;
    int row = 0;
    bool operator==(const BoardSquare&) const = default;
};

// One of the four colours, not unpainted.
constexpr bool IsColourCode(ColourCode code) {
    return code >= 1 && code <= kColourCount;
}

constexpr std::size_t SquareIndex(int i, int j) {
    return static_cast<std::size_t>(8 * i + j);
}

// The puzzle rule: codes 1..4, sixteen of each, each code one orthogonal group.
bool IsValidSecretBoard(const Board& board);

}  // namespace zonero
