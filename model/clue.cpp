/*
 * Converts between 2x2 areas and their names, and reduces an area of a board to its clue: four
 * codes sorted so that their places are lost. FitsBoard compares a clue with the one the board
 * would give.
 */
#include "model/clue.h"

#include <algorithm>

namespace zonero {

std::string AreaName(AreaCorner area) {
    const char left = static_cast<char>('A' + area.column);
    const char top = static_cast<char>('1' + area.row);
    return {left, static_cast<char>(left + 1), top, static_cast<char>(top + 1)};
}

std::optional<AreaCorner> ParseAreaName(std::string_view name) {
    if (name.size() != 4) {
        return std::nullopt;
    }
    // The name is rebuilt from its first letter and first digit and then compared in full, so
    // "CD56" gives column 2, row 4, while "CE56" or a lower-case name is refused.
    const AreaCorner area{name[0] - 'A', name[2] - '1'};
    if (!IsAreaOnBoard(area.column, area.row) || name != AreaName(area)) {
        return std::nullopt;
    }
    return area;
}

Clue MakeClue(const Board& secret, int column, int row) {
    Clue clue{column,
              row,
              {secret[SquareIndex(column, row)], secret[SquareIndex(column, row + 1)],
               secret[SquareIndex(column + 1, row)], secret[SquareIndex(column + 1, row + 1)]}};
    std::sort(clue.colours.begin(), clue.colours.end());
    return clue;
}

std::string ClueText(const Clue& clue) {
    std::string text = AreaName({clue.column, clue.row}) + " : ";
    for (const ColourCode code : clue.colours) {
        text += static_cast<char>('0' + code);
    }
    return text;
}

bool IsAreaOnBoard(int column, int row) {
    return column >= 0 && column < kAreasPerSide && row >= 0 && row < kAreasPerSide;
}

bool FitsBoard(const Clue& clue, const Board& board) {
    return IsAreaOnBoard(clue.column, clue.row) && MakeClue(board, clue.column, clue.row) == clue;
}

}  // namespace zonero
