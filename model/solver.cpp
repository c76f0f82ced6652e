/*
 * Answers questions about the boards that fit a set of clues, using BoardSearch over four colour
 * masks, one per colour, each holding the squares that may still have that colour. CountBoards
 * asks the search for at most two boards. PossibleColours forces each square and colour pair no
 * board has shown yet and searches for a board. A board that is found marks all its pairs as
 * shown, and a pair with no board is dropped from the start masks so later searches skip it.
 */
#include "model/solver.h"

#include "model/solver_search.h"

namespace zonero {

CountResult CountBoards(std::span<const Clue> clues, const Board& known) {
    BoardSearch search(clues, known);
    CountResult result;
    ColourMasks start{};
    // When the clues rule out every board from the outset, the result stays None with no
    // witnesses.
    if (!search.Start(start)) {
        return result;
    }
    std::vector<ColourMasks> found;
    search.FindBoards(start, ColourMasks{}, 2, found);
    for (const ColourMasks& board : found) {
        result.witnesses.push_back(BoardFromMasks(board));
    }
    result.count = found.empty()       ? BoardCount::None
                   : found.size() == 1 ? BoardCount::Unique
                                       : BoardCount::Several;
    return result;
}

SquareColours PossibleColours(std::span<const Clue> clues, const Board& known,
                              std::span<const Board> boardsFound) {
    SquareColours colours{};
    BoardSearch search(clues, known);
    ColourMasks start{};
    if (!search.Start(start)) {
        return colours;
    }
    // Square and colour pairs some consistent board shows.
    ColourMasks shown{};
    const auto show = [&shown](const ColourMasks& board) {
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            shown[slot] |= board[slot];
        }
    };
    for (const Board& board : boardsFound) {
        if (IsValidSecretBoard(board) && FitsClues(board, clues)) {
            show(MasksFromBoard(board));
        }
    }
    std::vector<ColourMasks> found;
    for (std::size_t slot = 0; slot < start.size(); ++slot) {
        // `open` runs over this colour's squares that are not yet shown. open & (~open + 1) keeps
        // its lowest bit and open &= open - 1 clears that bit, so 0b1100 gives 0b0100 and then
        // 0b1000.
        for (SquareMask open = start[slot] & ~shown[slot]; open != 0; open &= open - 1) {
            const SquareMask square = open & (~open + 1);
            // `open` is a snapshot, while `shown` and `start` change inside the loop, so each
            // square is checked again here.
            if ((shown[slot] & square) != 0 || (start[slot] & square) == 0) {
                continue;
            }
            ColourMasks trial = start;
            // Removing the square from every other colour forces it to take this one.
            for (std::size_t other = 0; other < trial.size(); ++other) {
                if (other != slot) {
                    trial[other] &= ~square;
                }
            }
            found.clear();
            if (search.Narrow(trial)) {
                const ColourMasks unseen = {~shown[0], ~shown[1], ~shown[2], ~shown[3]};
                search.FindBoards(trial, unseen, 1, found);
            }
            if (found.empty()) {
                // No board has it: later searches need not look there either.
                start[slot] &= ~square;
                if (!search.Narrow(start)) {
                    return colours;
                }
            } else {
                show(found.front());
            }
        }
    }
    for (std::size_t index = 0; index < colours.size(); ++index) {
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            // Turns the per-colour square sets into per-square colour bits: slot s becomes bit s,
            // which is code - 1.
            if ((shown[slot] & SquareBit(index)) != 0) {
                colours[index] = static_cast<std::uint8_t>(colours[index] | (1u << slot));
            }
        }
    }
    return colours;
}

bool FitsClues(const Board& board, std::span<const Clue> clues) {
    for (const Clue& clue : clues) {
        // A corner must lie from 0 to kBoardSide - 2 in both directions; this is checked before
        // MakeClue reads the board.
        if (clue.column < 0 || clue.column >= kBoardSide - 1 || clue.row < 0 ||
            clue.row >= kBoardSide - 1 || MakeClue(board, clue.column, clue.row) != clue) {
            return false;
        }
    }
    return true;
}

}  // namespace zonero
