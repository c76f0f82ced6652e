/*
 * Checks a loaded game one field at a time and returns the first problem as a short reason, or an
 * empty view when there is none. The secret is checked before anything is compared against it.
 */
#include "model/saved_game.h"

#include <algorithm>
#include <array>

namespace zonero {

std::string_view SavedGameProblem(const SavedGame& saved) {
    if (!IsValidSecretBoard(saved.secret)) {
        return "its secret board breaks the rule of the game";
    }
    if (saved.number && BoardOfNumber(*saved.number).board != saved.secret) {
        return "its secret board is not the board of its number";
    }
    if (std::any_of(saved.guess.begin(), saved.guess.end(),
                    [](ColourCode code) { return code < 0 || code > kColourCount; })) {
        return "its guess holds a square that is no colour";
    }
    // One flag per area, set when that area's clue is met. The on-board check comes first, because
    // AreaIndex of an off-board area would fall outside the array.
    std::array<bool, kAreaCount> asked{};
    for (const Clue& clue : saved.clues) {
        if (!IsAreaOnBoard(clue.column, clue.row)) {
            return "a clue names an area off the board";
        }
        bool& seen = asked[AreaIndex(clue.column, clue.row)];
        if (seen) {
            return "a clue names an area twice";
        }
        seen = true;
        if (!FitsBoard(clue, saved.secret)) {
            return "a clue does not match the secret board";
        }
    }
    return {};
}

}  // namespace zonero
