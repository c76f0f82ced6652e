#include "model/working_board.h"

#include <bit>
#include <utility>

namespace zonero {

WorkingBoard::WorkingBoard(const Board& board) : m_squares(board) {
    for (std::size_t index = 0; index < board.size(); ++index) {
        m_masks[MaskSlot(board[index])] |= SquareBit(index);
    }
}

void WorkingBoard::SwapSquares(std::size_t a, std::size_t b) {
    const SquareMask both = SquareBit(a) | SquareBit(b);
    const ColourCode codeA = m_squares[a];
    const ColourCode codeB = m_squares[b];
    if (codeA == codeB) {
        return;
    }
    m_masks[MaskSlot(codeA)] ^= both;
    m_masks[MaskSlot(codeB)] ^= both;
    std::swap(m_squares[a], m_squares[b]);
}

bool WorkingBoard::SwapWouldKeepGroups(std::size_t first, std::size_t second) const {
    const SquareMask both = SquareBit(first) | SquareBit(second);
    // After the swap the first square holds the second's code and the other way round.
    const SquareMask firstCode = m_masks[MaskSlot(m_squares[second])] ^ both;
    const SquareMask secondCode = m_masks[MaskSlot(m_squares[first])] ^ both;
    // Both groups grow in one loop: two independent chains of shifts keep the core
    // busier than one flood after the other.
    SquareMask firstGroup = SquareBit(first);
    SquareMask secondGroup = SquareBit(second);
    for (;;) {
        const SquareMask firstGrown = GrowByOneStep(firstGroup) & firstCode;
        const SquareMask secondGrown = GrowByOneStep(secondGroup) & secondCode;
        if (firstGrown == firstGroup && secondGrown == secondGroup) {
            break;
        }
        firstGroup = firstGrown;
        secondGroup = secondGrown;
    }
    return std::popcount(firstGroup) == kSquaresPerColour &&
           std::popcount(secondGroup) == kSquaresPerColour;
}

int WorkingBoard::CountSolidAreas() const {
    // The codes' squares are disjoint, so their corners can be counted together.
    SquareMask corners = 0;
    for (const SquareMask squares : m_masks) {
        corners |= SolidAreaCorners(squares);
    }
    return std::popcount(corners);
}

}  // namespace zonero
