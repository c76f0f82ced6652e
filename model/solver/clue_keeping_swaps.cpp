/*
 * Finds boards the asked clues cannot tell from a consistent one, by swapping two unknown squares
 * that share all asked clue areas where the swap keeps each colour one group. The constructor cuts
 * each square's area bits down to the asked areas and marks the known squares. AnyNeighbour and
 * Spread only read that state, through MayKeepRule.
 */
#include "model/solver/clue_keeping_swaps.h"

#include <bit>

namespace zonero {

ClueKeepingSwaps::ClueKeepingSwaps(std::span<const Clue> clues, const Board& known) {
    std::uint64_t asked = 0;
    for (const Clue& clue : clues) {
        if (IsAreaOnBoard(clue.column, clue.row)) {
            // A clue off the board adds no area.
            asked |= std::uint64_t{1} << AreaIndex(clue.column, clue.row);
        }
    }
    for (std::size_t index = 0; index < m_areasOf.size(); ++index) {
        // Areas never asked drop out, so squares that differ only in them still compare equal.
        m_areasOf[index] = kAreasOf[index] & asked;
    }
    for (std::size_t index = 0; index < known.size(); ++index) {
        if (IsColourCode(known[index])) {
            m_known |= SquareBit(index);
        }
    }
}

std::optional<ColourMasks> ClueKeepingSwaps::AnyNeighbour(const ColourMasks& masks) const {
    WorkingBoard board(BoardFromMasks(masks));
    for (std::size_t first = 0; first < 64; ++first) {
        for (std::size_t second = first + 1; second < 64; ++second) {
            if (MayKeepRule(board, first, second)) {
                board.SwapSquares(first, second);
                return board.Masks();
            }
        }
    }
    return std::nullopt;
}

void ClueKeepingSwaps::Spread(std::vector<ColourMasks> boards, ColourMasks& shown) const {
    const auto show = [&shown](const ColourMasks& board) {
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            shown[slot] |= board[slot];
        }
    };
    for (const ColourMasks& board : boards) {
        show(board);
    }
    // Every board added shows at least one new square and colour, so there are at most
    // 64 * 4 of them.
    for (std::size_t k = 0; k < boards.size(); ++k) {
        const WorkingBoard board(BoardFromMasks(boards[k]));
        for (std::size_t first = 0; first < 64; ++first) {
            for (std::size_t b = 0; b < shown.size(); ++b) {
                // The board's own colour of `first` is shown already.
                if ((shown[b] & SquareBit(first)) != 0) {
                    continue;
                }
                // Example: if square 5 lacks slot 2 in `shown`, each square holding slot 2 here is
                // tried as a partner, and the first valid swap gives square 5 that colour.
                for (SquareMask others = board.Masks()[b]; others != 0; others &= others - 1) {
                    const auto second = static_cast<std::size_t>(std::countr_zero(others));
                    if (MayKeepRule(board, first, second)) {
                        WorkingBoard swapped = board;
                        swapped.SwapSquares(first, second);
                        boards.push_back(swapped.Masks());
                        show(boards.back());
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace zonero
