#pragma once

#include <functional>
#include <string>

#include "model/high_score_order.h"

namespace zonero {

// The two column texts of the High Scores dialog: one line per row, row 0 first, each
// line (the last one included) ending with one line feed.
struct HighScoreColumns {
    std::string names;
    std::string scores;

    friend bool operator==(const HighScoreColumns&, const HighScoreColumns&) = default;
};

// Shortens a line that is wider than its column, e.g. with an ellipsis at the end; the
// identity when nothing needs to fit.
using FitToColumn = std::function<std::string(const std::string& line)>;

// The columns for `rows`. A name or score never breaks its line: control characters
// (a line feed in a hand-edited store) become blanks, and each entry is passed through
// its column's fitting, so that line n of the names stays beside line n of the scores.
HighScoreColumns FormatHighScoreColumns(const HighScoreRows& rows, const FitToColumn& fitName,
                                        const FitToColumn& fitScore);

}  // namespace zonero
