#pragma once

#include <array>

#include "model/board.h"

namespace zonero {

// What a hint tells: the 2x2 area with top-left square (column, row), both 0..6, and its
// four secret codes in ascending order, not their places.
struct Clue {
    int column = 0;
    int row = 0;
    std::array<ColourCode, 4> colours{};

    bool operator==(const Clue&) const = default;
};

Clue MakeClue(const Board& secret, int column, int row);

}  // namespace zonero
