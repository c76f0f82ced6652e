#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"

namespace zonero {

// One bit per square, bit 8*i + j like the board's elements.
using SquareMask = std::uint64_t;

constexpr SquareMask SquareBit(std::size_t index) {
    return SquareMask{1} << index;
}

// The squares orthogonally next to any square of `squares`, plus `squares` themselves.
// A step up or down the column must not wrap into the neighbouring column.
constexpr SquareMask GrowByOneStep(SquareMask squares) {
    constexpr SquareMask kTopRow = 0x0101010101010101u;
    constexpr SquareMask kBottomRow = 0x8080808080808080u;
    return squares | (squares << 8) | (squares >> 8) | ((squares << 1) & ~kTopRow) |
           ((squares >> 1) & ~kBottomRow);
}

// The orthogonally connected part of `squares` that holds `start`.
constexpr SquareMask GroupOf(SquareMask squares, SquareMask start) {
    SquareMask group = start & squares;
    for (;;) {
        const SquareMask grown = GrowByOneStep(group) & squares;
        if (grown == group) {
            return group;
        }
        group = grown;
    }
}

// The top-left squares of the solid 2x2 areas of one code's squares.
constexpr SquareMask SolidAreaCorners(SquareMask squares) {
    constexpr SquareMask kNotBottomRow = ~SquareMask{0x8080808080808080u};
    return squares & (squares >> 8) & (squares >> 1) & (squares >> 9) & kNotBottomRow;
}

// The squares orthogonally next to each square.
inline constexpr std::array<SquareMask, 64> kNeighbours = [] {
    std::array<SquareMask, 64> table{};
    for (std::size_t index = 0; index < table.size(); ++index) {
        table[index] = GrowByOneStep(SquareBit(index)) & ~SquareBit(index);
    }
    return table;
}();

// The generator's board: the squares and, kept in step with them, one bit mask per
// code, so that the rule's checks are a few word operations instead of flood fills over
// copied arrays. Holds codes 1 to 4 only.
class WorkingBoard {
public:
    explicit WorkingBoard(const Board& board);

    const Board& Squares() const { return m_squares; }
    ColourCode At(std::size_t index) const { return m_squares[index]; }
    // Per code, its squares; code c at [c - 1].
    const std::array<SquareMask, kColourCount>& Masks() const { return m_masks; }

    void SwapSquares(std::size_t a, std::size_t b);

    // A cheap condition that every rule-keeping swap meets: the two squares hold
    // different codes and each, once swapped, touches a square of its new code. Without
    // branches, because nearly every random candidate fails it and its outcome cannot be
    // predicted.
    bool MaySwapKeepGroups(std::size_t first, std::size_t second) const {
        const ColourCode codeFirst = m_squares[first];
        const ColourCode codeSecond = m_squares[second];
        const SquareMask both = SquareBit(first) | SquareBit(second);
        const SquareMask firstAfter = m_masks[MaskSlot(codeSecond)] ^ both;
        const SquareMask secondAfter = m_masks[MaskSlot(codeFirst)] ^ both;
        // As integers: clang warns of `&` on booleans, and `&&` would bring the branches back.
        return (static_cast<int>(codeFirst != codeSecond) &
                static_cast<int>((kNeighbours[first] & firstAfter) != 0) &
                static_cast<int>((kNeighbours[second] & secondAfter) != 0)) != 0;
    }

    // Whether, were the two squares (of different codes) swapped, the group of each
    // would hold exactly 16 squares, without making the swap.
    bool SwapWouldKeepGroups(std::size_t first, std::size_t second) const;

    int CountSolidAreas() const;

private:
    static constexpr std::size_t MaskSlot(ColourCode code) {
        return static_cast<std::size_t>(code - 1);
    }

    Board m_squares;
    std::array<SquareMask, kColourCount> m_masks{};
};

}  // namespace zonero
