/*
 * Keeps the high score table in ascending hint order and decides whether a game may enter it.
 */
#include "model/high_score_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zonero {

HighScoreRows InsertIntoHighScores(const HighScoreRows& rows, std::string name, int hints) {
    std::array<HighScoreRow, kHighScoreRowCount + 1> all;
    std::copy(rows.begin(), rows.end(), all.begin());
    all[kHighScoreRowCount] = HighScoreRow{std::move(name), hints};
    // Ten passes are enough to carry the new row from slot 10 up to slot 0.
    for (std::size_t pass = 0; pass < kHighScoreRowCount; ++pass) {
        for (std::size_t k = 0; k < kHighScoreRowCount; ++k) {
            if (all[k + 1].score < all[k].score) {
                std::swap(all[k], all[k + 1]);
            }
        }
    }
    HighScoreRows result;
    std::move(all.begin(), all.end() - 1, result.begin());
    return result;
}

bool QualifiesAgainst(int lastRowScore, int hints) {
    // Cast to unsigned: a last row of 12 lets 11 hints in but not 12, and a last row of -1 reads
    // as 4294967295.
    return static_cast<std::uint32_t>(lastRowScore) > static_cast<std::uint32_t>(hints);
}

}  // namespace zonero
