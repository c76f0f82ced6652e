#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/board.h"
#include "model/board_number.h"
#include "model/clue.h"

namespace zonero {

// What is kept of an unfinished game from one run to the next: the secret, its number
// and origin, the guess and the clues in the order of the clue list. The moves that Undo could take
// back are not kept; a continued game starts with none.
struct SavedGame {
    Board secret{};
    Board guess{};
    std::vector<Clue> clues;
    // Unknown for a game kept by a version that did not keep it.
    std::optional<std::uint32_t> number;
    BoardOrigin origin = BoardOrigin::Dealt;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// Why `saved` cannot be a game in progress, or empty when it can: the secret obeys the
// puzzle rule and is the board of its number when it has one, every guess square is 0 to 4, and
// every clue names an area (columns and rows 0 to 6) no other clue names and tells the secret's
// colours there.
std::string_view SavedGameProblem(const SavedGame& saved);

}  // namespace zonero
