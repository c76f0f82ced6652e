#pragma once

#include <array>
#include <cstdint>
#include <span>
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

// `known` holds 1..4 where a square's code is given and 0 where it is not.
CountResult CountBoards(std::span<const Clue> clues, const Board& known = {});

// Exact over all consistent boards. Boards already found (the witnesses of CountBoards)
// spare the search for every colour they show.
SquareColours PossibleColours(std::span<const Clue> clues, const Board& known = {},
                              std::span<const Board> boardsFound = {});

constexpr bool MayHold(const SquareColours& colours, std::size_t index, ColourCode code) {
    return (colours[index] & (1u << (code - 1))) != 0;
}

// Whether `board` fits every clue.
bool FitsClues(const Board& board, std::span<const Clue> clues);

}  // namespace zonero
