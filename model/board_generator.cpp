#include "model/board_generator.h"

#include "model/clock_seed.h"

namespace zonero {

Board StartingBoard(int rotation) {
    Board board{};
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            board[SquareIndex(i, j)] = ((i / 4) * 2 + (j / 4) + rotation) % kColourCount + 1;
        }
    }
    return board;
}

int RandomSwap(WorkingBoard& board, RandomSequence& random) {
    int candidates = 0;
    for (;;) {
        const auto [d1, d2, d3, d4] = random.NextFour();
        const std::size_t first = SquareIndex(d1 % kBoardSide, d3 % kBoardSide);
        const std::size_t second = SquareIndex(d2 % kBoardSide, d4 % kBoardSide);
        // Two squares of one code (the same square drawn twice included) are no
        // candidate; nor do they pass MaySwapKeepGroups.
        candidates += board.At(first) != board.At(second) ? 1 : 0;
        if (board.MaySwapKeepGroups(first, second) && board.SwapWouldKeepGroups(first, second)) {
            board.SwapSquares(first, second);
            return candidates;
        }
    }
}

GenerationResult GenerateBoardFromSeed(std::uint32_t seed) {
    RandomSequence random(seed);
    GenerationResult result;
    result.seed = seed;
    WorkingBoard working(StartingBoard(random.Next() % kColourCount));
    result.board = working.Squares();
    // The working board walks on from each swap; only the best one is copied aside, and
    // a later board with the same score never replaces it.
    do {
        ++result.iterations;
        result.candidateSwaps += RandomSwap(working, random);
        const int score = working.CountSolidAreas();
        if (score < result.bestScore) {
            result.bestScore = score;
            result.board = working.Squares();
        }
    } while (result.bestScore != 0 && result.iterations < kMaxIterations);
    return result;
}

GenerationResult GenerateBoardFromClock() {
    return GenerateBoardFromSeed(WaitForNextSecond());
}

}  // namespace zonero
