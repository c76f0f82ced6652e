#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "model/board.h"
#include "model/clue.h"

namespace zonero {

// The par of a board: the fewest clues after which only one valid board fits.
struct ParResult {
    // A set of clues of the secret that fixes it, in area order (column by column); its
    // size is the par when `exact`, else an upper bound on it.
    std::vector<Clue> clues;
    bool exact = false;

    int Size() const { return static_cast<int>(clues.size()); }
};

// Finds the par of `secret`, a valid board. Once `stop` is requested or `deadline` has
// passed it ends soon with the smallest fixing set it had proven, not exact. Nothing when
// even all 49 clues leave another board, or when it was stopped before knowing whether
// they fix it.
std::optional<ParResult> FindPar(
    const Board& secret, std::stop_token stop = {},
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

// The clues of all 49 areas of `secret`, column by column.
std::vector<Clue> AllClues(const Board& secret);

// A greedy answer to how few clues fix `secret`: starting from all 49, each clue in turn
// is dropped when the rest still leave one board. No clue of the result can be dropped,
// though a smaller set may exist. Nothing when the 49 clues leave more than one board.
std::optional<std::vector<Clue>> ReduceClues(const Board& secret);

// Given a game's clues in the order asked, the 1-based number of the hint after which
// only one board fitted; nothing when they never fixed it.
std::optional<int> FixedAtHint(const Board& secret, std::span<const Clue> asked);

}  // namespace zonero
