#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/board.h"
#include "model/clue.h"
#include "model/solver/solver_search.h"
#include "model/working_board.h"

namespace zonero {

// Swaps of two squares that no clue and no known square can tell apart: both squares lie
// in the same clue areas and neither is known. Such a swap that also keeps every colour
// one group turns a consistent board into another, which is far cheaper than a search
// when the clues are few.
class ClueKeepingSwaps {
public:
    ClueKeepingSwaps(std::span<const Clue> clues, const Board& known);

    // A consistent board one such swap away from the consistent `board`.
    std::optional<ColourMasks> AnyNeighbour(const ColourMasks& board) const;

    // Adds the consistent `boards` to `shown`, then walks on from them by swaps that each
    // give some square a colour `shown` lacks, adding every board reached.
    void Spread(std::vector<ColourMasks> boards, ColourMasks& shown) const;

private:
    // Whether swapping the two squares of the consistent `board` gives another one.
    bool MayKeepRule(const WorkingBoard& board, std::size_t first, std::size_t second) const {
        return m_areasOf[first] == m_areasOf[second] && ((m_known >> first) & 1u) == 0 &&
               ((m_known >> second) & 1u) == 0 && board.MaySwapKeepGroups(first, second) &&
               board.SwapWouldKeepGroups(first, second);
    }

    // Per square, one bit for each clue area that holds it.
    std::array<std::uint64_t, 64> m_areasOf{};
    SquareMask m_known = 0;
};

}  // namespace zonero
