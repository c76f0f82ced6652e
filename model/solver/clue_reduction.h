#pragma once

#include <optional>
#include <vector>

#include "model/board.h"
#include "model/clue.h"

namespace zonero {

// The clues of all 49 areas of `secret`, column by column.
std::vector<Clue> AllClues(const Board& secret);

// A greedy answer to how few clues fix `secret`: starting from all 49, each clue in turn
// is dropped when the rest still leave one board. No clue of the result can be dropped,
// though a smaller set may exist. Nothing when the 49 clues leave more than one board.
std::optional<std::vector<Clue>> ReduceClues(const Board& secret);

}  // namespace zonero
