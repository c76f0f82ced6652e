/*
 * Builds the two column texts row by row, each entry cleaned of control characters, passed through
 * its column's fitting and ended with a line feed.
 */
#include "dialogs/logic/high_score_columns.h"

#include <algorithm>

namespace zonero {

namespace {

std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes below blank (0x20) and DEL are control characters.
            return byte < 0x20 || byte == 0x7f;
        },
        ' ');
    return text;
}

}  // namespace

HighScoreColumns FormatHighScoreColumns(const HighScoreRows& rows, const FitToColumn& fitName,
                                        const FitToColumn& fitScore) {
    HighScoreColumns columns;
    for (const HighScoreRow& row : rows) {
        // Cleaned before fitting, so the fitting measures the line as it will show.
        columns.names += fitName(OneLine(row.name)) + "\n";
        columns.scores += fitScore(std::to_string(row.score)) + "\n";
    }
    return columns;
}

}  // namespace zonero
