#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zonero {

// One row of the high score table: the player's name and the number of hints.
struct HighScoreRow {
    std::string name;
    int score = 0;

    friend bool operator==(const HighScoreRow&, const HighScoreRow&) = default;
};

inline constexpr std::size_t kHighScoreRowCount = 10;

// Row 0 is the best.
using HighScoreRows = std::array<HighScoreRow, kHighScoreRowCount>;

// The table after a game with `hints` hints: the new row goes into an eleventh slot and
// ten bubble-sort passes on signed scores move it up past every worse row; equal scores
// never swap, so it lands below every row that scored the same or better. The worst of
// the eleven drops out. Rows out of order (edited by hand) come out sorted.
HighScoreRows InsertIntoHighScores(const HighScoreRows& rows, std::string name, int hints);

// Whether a game with `hints` hints earns a row against the score of row 9. Both are
// compared as unsigned 32-bit numbers, so a negative last score lets every game in.
bool QualifiesAgainst(int lastRowScore, int hints);

}  // namespace zonero
