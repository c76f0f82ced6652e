#include "model/solver/clue_keeping_swaps.h"

#include <bit>

#include "model/working_board.h"

namespace zonero {

namespace {

std::size_t SlotAt(const ColourMasks& board, std::size_t index) {
    for (std::size_t slot = 0; slot + 1 < board.size(); ++slot) {
        if ((board[slot] & SquareBit(index)) != 0) {
            return slot;
        }
    }
    return board.size() - 1;
}

// Whether swapping `first` (colour slot a) and `second` (slot b) keeps both colours one
// group; their counts do not change.
bool KeepsGroups(const ColourMasks& board, std::size_t first, std::size_t a, std::size_t second,
                 std::size_t b) {
    const SquareMask both = SquareBit(first) | SquareBit(second);
    const SquareMask aAfter = board[a] ^ both;
    const SquareMask after = board[b] ^ both;
    return (kNeighbours[second] & aAfter) != 0 && (kNeighbours[first] & after) != 0 &&
           GroupOf(aAfter, SquareBit(second)) == aAfter &&
           GroupOf(after, SquareBit(first)) == after;
}

ColourMasks Swapped(ColourMasks board, std::size_t first, std::size_t a, std::size_t second,
                    std::size_t b) {
    const SquareMask both = SquareBit(first) | SquareBit(second);
    board[a] ^= both;
    board[b] ^= both;
    return board;
}

}  // namespace

ClueKeepingSwaps::ClueKeepingSwaps(std::span<const Clue> clues, const Board& known) {
    std::uint64_t asked = 0;
    for (const Clue& clue : clues) {
        if (IsAreaOnBoard(clue.column, clue.row)) {
            asked |= std::uint64_t{1} << AreaIndex(clue.column, clue.row);
        }
    }
    for (std::size_t index = 0; index < m_areasOf.size(); ++index) {
        m_areasOf[index] = kAreasOf[index] & asked;
    }
    for (std::size_t index = 0; index < known.size(); ++index) {
        if (IsColourCode(known[index])) {
            m_known |= SquareBit(index);
        }
    }
}

std::optional<ColourMasks> ClueKeepingSwaps::AnyNeighbour(const ColourMasks& board) const {
    for (std::size_t first = 0; first < 64; ++first) {
        const std::size_t a = SlotAt(board, first);
        for (std::size_t second = first + 1; second < 64; ++second) {
            const std::size_t b = SlotAt(board, second);
            if (a != b && MaySwap(first, second) && KeepsGroups(board, first, a, second, b)) {
                return Swapped(board, first, a, second, b);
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
        for (std::size_t first = 0; first < 64; ++first) {
            const std::size_t a = SlotAt(boards[k], first);
            for (std::size_t b = 0; b < shown.size(); ++b) {
                if (b == a || (shown[b] & SquareBit(first)) != 0) {
                    continue;
                }
                const ColourMasks board = boards[k];
                for (SquareMask others = board[b]; others != 0; others &= others - 1) {
                    const auto second = static_cast<std::size_t>(std::countr_zero(others));
                    if (MaySwap(first, second) && KeepsGroups(board, first, a, second, b)) {
                        boards.push_back(Swapped(board, first, a, second, b));
                        show(boards.back());
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace zonero
