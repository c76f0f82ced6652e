/*
 * Builds every clue of a secret and greedily drops clues while the secret stays the only fitting
 * board.
 */
#include "model/solver/clue_reduction.h"

#include "model/solver/board_count.h"

namespace zonero {

std::vector<Clue> AllClues(const Board& secret) {
    std::vector<Clue> clues;
    for (int column = 0; column < kBoardSide - 1; ++column) {
        for (int row = 0; row < kBoardSide - 1; ++row) {
            clues.push_back(MakeClue(secret, column, row));
        }
    }
    return clues;
}

std::optional<std::vector<Clue>> ReduceClues(const Board& secret) {
    std::vector<Clue> kept = AllClues(secret);
    if (CountBoards(kept, Board{}, std::span(&secret, 1)).count != BoardCount::Unique) {
        return std::nullopt;
    }
    // Walking down from the last clue means erasing index k never shifts the clues still to be
    // tried; each drop is kept only if the secret stays unique.
    for (std::size_t k = kept.size(); k-- > 0;) {
        std::vector<Clue> fewer = kept;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
        if (CountBoards(fewer, Board{}, std::span(&secret, 1)).count == BoardCount::Unique) {
            kept = std::move(fewer);
        }
    }
    return kept;
}

}  // namespace zonero
