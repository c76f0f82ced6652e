/*
 * Counts the boards that fit a set of clues and finds which colours each square may hold, using
 * BoardSearch with a stop token, plus ClueKeepingSwaps. Both functions begin from the boards the
 * caller already has that are consistent. CountBoards searches for one board; when it has exactly
 * one, it tries a clue-keeping swap of that board before searching again. PossibleColours tests
 * each pair that is not yet shown under a cap on choices, and records a pair whose search ran out
 * as unsettled instead of ruling it in or out.
 */
#include "model/solver/board_count.h"

#include <algorithm>
#include <utility>

#include "model/solver/clue_keeping_swaps.h"
#include "model/solver/solver_search.h"

namespace zonero {

namespace {

// Counting looks for boards that nearly always exist, where plain choices are cheapest.
constexpr BoardSearch::Effort kPlain{false, 0};

// A board counts only when it agrees with every colour in `known`, obeys the puzzle rule and fits
// every clue.
bool Consistent(const Board& board, std::span<const Clue> clues, const Board& known) {
    for (std::size_t index = 0; index < board.size(); ++index) {
        if (IsColourCode(known[index]) && known[index] != board[index]) {
            return false;
        }
    }
    return IsValidSecretBoard(board) && FitsClues(board, clues);
}

std::vector<ColourMasks> ConsistentOnes(std::span<const Board> boards, std::span<const Clue> clues,
                                        const Board& known) {
    std::vector<ColourMasks> kept;
    for (const Board& board : boards) {
        const ColourMasks masks = MasksFromBoard(board);
        // Duplicates are compared as masks and kept once, so the same board given twice does not
        // pass for Several.
        if (Consistent(board, clues, known) &&
            std::find(kept.begin(), kept.end(), masks) == kept.end()) {
            kept.push_back(masks);
        }
    }
    return kept;
}

}  // namespace

CountResult CountBoards(std::span<const Clue> clues, const Board& known,
                        std::span<const Board> boardsFound, std::stop_token stop) {
    CountResult result;
    BoardSearch search(clues, known, {std::move(stop)});
    ColourMasks start{};
    if (!search.Start(start)) {
        return result;
    }
    std::vector<ColourMasks> found = ConsistentOnes(boardsFound, clues, known);
    if (found.size() > 2) {
        // Two boards are enough to answer Several.
        found.resize(2);
    }
    search.FindBoards(start, ColourMasks{}, 1, found, kPlain);
    if (found.size() == 1) {
        // Few clues leave many boards, most a swap apart: cheaper than the search.
        if (const auto other = ClueKeepingSwaps(clues, known).AnyNeighbour(found.front())) {
            found.push_back(*other);
        } else {
            search.FindBoards(start, found.front(), 2, found, kPlain);
        }
    }
    for (const ColourMasks& board : found) {
        result.witnesses.push_back(BoardFromMasks(board));
    }
    result.count = found.empty()       ? BoardCount::None
                   : found.size() == 1 ? BoardCount::Unique
                                       : BoardCount::Several;
    return result;
}

ColourAnswer PossibleColours(std::span<const Clue> clues, const Board& known,
                             std::span<const Board> boardsFound, std::uint64_t choiceLimit,
                             std::stop_token stop) {
    ColourAnswer answer;
    BoardSearch search(clues, known, {std::move(stop)});
    search.LimitChoices(choiceLimit);
    ColourMasks start{};
    if (!search.Start(start)) {
        return answer;
    }
    const ClueKeepingSwaps swaps(clues, known);
    // Square and colour pairs some consistent board shows.
    ColourMasks shown{};
    std::vector<ColourMasks> found = ConsistentOnes(boardsFound, clues, known);
    // A board to stay close to: a board that differs from it in one square is far
    // likelier to be found near it than anywhere else.
    ColourMasks guide = found.empty() ? ColourMasks{} : found.front();
    // Hands the given boards to Spread, which fills `shown` before any search.
    swaps.Spread(found, shown);
    ColourMasks unsettled{};
    for (std::size_t slot = 0; slot < start.size(); ++slot) {
        for (SquareMask open = start[slot] & ~shown[slot]; open != 0; open &= open - 1) {
            const SquareMask square = open & (~open + 1);
            if ((shown[slot] & square) != 0 || (start[slot] & square) == 0) {
                continue;
            }
            ColourMasks trial = start;
            Decide(trial, slot, square);
            found.clear();
            // A failed Narrow leaves `found` empty, and the pair is ruled out below. When
            // FindBoardsSoon returns false, the search hit the cap or a stop, so the pair stays in
            // `start` and is only noted as unsettled.
            if (search.Narrow(trial) && !search.FindBoardsSoon(trial, guide, 1, found)) {
                unsettled[slot] |= square;
                continue;
            }
            if (found.empty()) {
                // No board has it: later searches need not look there either.
                start[slot] &= ~square;
                if (!search.Narrow(start)) {
                    return answer;
                }
            } else {
                // When no board was given, the first board found becomes the guide for every later
                // search.
                if (guide == ColourMasks{}) {
                    guide = found.front();
                }
                swaps.Spread(found, shown);
            }
        }
    }
    for (std::size_t index = 0; index < answer.possible.size(); ++index) {
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            const auto bit = static_cast<std::uint8_t>(1u << slot);
            if ((shown[slot] & SquareBit(index)) != 0) {
                answer.possible[index] |= bit;
            } else if ((unsettled[slot] & start[slot] & SquareBit(index)) != 0) {
                // Outside `start` a pair is ruled out.
                answer.unsettled[index] |= bit;
            }
        }
    }
    return answer;
}

bool FitsClues(const Board& board, std::span<const Clue> clues) {
    // An empty clue list fits every board.
    return std::all_of(clues.begin(), clues.end(),
                       [&](const Clue& clue) { return FitsBoard(clue, board); });
}

}  // namespace zonero
