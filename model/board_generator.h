#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/random_sequence.h"
#include "model/working_board.h"

namespace zonero {

inline constexpr int kMaxIterations = 2000;
inline constexpr int kInitialBestScore = 1000;

struct GenerationResult {
    std::uint32_t seed = 0;
    Board board{};
    int iterations = 0;
    int bestScore = kInitialBestScore;
    // Draws of two squares of different codes, kept or not.
    int candidateSwaps = 0;
};

// One game's run: waits for the clock's next second and generates from that seed.
GenerationResult GenerateBoardFromClock();

// One whole run from a given seed: the four quarters rotated by the first draw, then up
// to kMaxIterations rule-keeping swaps, keeping the first board with the fewest solid
// 2x2 areas. Makes no heap allocation.
GenerationResult GenerateBoardFromSeed(std::uint32_t seed);

// The board split into four 4x4 quarters, quarter q (0 top-left, 1 bottom-left,
// 2 top-right, 3 bottom-right) holding code (q + rotation) mod 4 + 1.
Board StartingBoard(int rotation);

// Draws pairs of squares until a swap of two different codes keeps the rule, and keeps
// that swap. Returns the number of such candidate swaps it tried (at least 1).
int RandomSwap(WorkingBoard& board, RandomSequence& random);

}  // namespace zonero
