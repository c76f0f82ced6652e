#include "model/working_board.h"

#include <bit>
#include <utility>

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

bool WorkingBoard::GroupIsFull(std::size_t index) const {
    const SquareMask group = GroupOf(m_masks[MaskSlot(m_squares[index])], SquareBit(index));
    return std::popcount(group) == kSquaresPerColour;
}

bool WorkingBoard::SwapKeepsGroups(std::size_t first, std::size_t second) const {
    return GroupIsFull(first) && GroupIsFull(second);
}

int WorkingBoard::CountSolidAreas() const {
    // The codes' squares are disjoint, so their corners can be counted together.
    SquareMask corners = 0;
    for (const SquareMask squares : m_masks) {
        corners |= SolidAreaCorners(squares);
    }
    return std::popcount(corners);
}
