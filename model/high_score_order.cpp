#include "model/high_score_order.h"

#include <cstdint>
#include <utility>

HighScoreRows InsertIntoHighScores(const HighScoreRows& rows, std::string strName, int nHints) {
    std::array<HighScoreRow, kHighScoreRowCount + 1> all;
    for (std::size_t r = 0; r < kHighScoreRowCount; ++r) {
        all[r] = rows[r];
    }
    all[kHighScoreRowCount] = HighScoreRow{std::move(strName), nHints};
    for (std::size_t pass = 0; pass < kHighScoreRowCount; ++pass) {
        for (std::size_t k = 0; k < kHighScoreRowCount; ++k) {
            if (all[k + 1].nScore < all[k].nScore) {
                std::swap(all[k], all[k + 1]);
            }
        }
    }
    HighScoreRows result;
    for (std::size_t r = 0; r < kHighScoreRowCount; ++r) {
        result[r] = std::move(all[r]);
    }
    return result;
}

bool QualifiesAgainst(int nLastRowScore, int nHints) {
    return static_cast<std::uint32_t>(nLastRowScore) > static_cast<std::uint32_t>(nHints);
}
