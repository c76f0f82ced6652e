#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "model/board.h"
#include "model/clue.h"

namespace zonero {

// How many boards fit: a consistent board has sixteen squares of each colour, each colour
// one orthogonal group, and every clue's area holding exactly the clue's colours.
enum class BoardCount { None, Unique, Several };

struct CountResult {
    BoardCount count = BoardCount::None;
    // Up to two consistent boards: none, the only one, or two that differ.
    std::vector<Board> witnesses;
};

// Per square, bit code - 1 is set when some consistent board gives the square that code.
using SquareColours = std::array<std::uint8_t, 64>;

// `known` holds 1..4 where a square's code is given and 0 where it is not. Consistent
// boards the caller already has, such as the secret the clues came from, spare the search
// for them; boards that do not fit are ignored. Once `stop` is requested the search ends
// soon, and its answer means nothing.
CountResult CountBoards(std::span<const Clue> clues, const Board& known = {},
                        std::span<const Board> boardsFound = {}, std::stop_token stop = {});

// Per square and colour, whether some consistent board has it. Exact over all consistent
// boards unless a cap on the search's choices stopped it first; then the pairs it could
// neither show on a board nor rule out are `unsettled`, and nothing is guessed.
struct ColourAnswer {
    SquareColours possible{};
    SquareColours unsettled{};
};

// Boards already found (the witnesses of CountBoards, the secret) spare the search for
// every colour they show, and guide it towards boards like them. `choiceLimit` 0 means no
// cap. Once `stop` is requested, every pair not yet settled comes back unsettled, soon.
ColourAnswer PossibleColours(std::span<const Clue> clues, const Board& known = {},
                             std::span<const Board> boardsFound = {}, std::uint64_t choiceLimit = 0,
                             std::stop_token stop = {});

constexpr bool MayHold(const SquareColours& colours, std::size_t index, ColourCode code) {
    return (colours[index] & (1u << (code - 1))) != 0;
}

bool FitsClues(const Board& board, std::span<const Clue> clues);

}  // namespace zonero
