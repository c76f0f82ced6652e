#include "model/board_generator.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace zonero {
namespace {

// Sleeping, not spinning: the wait can last almost a second and a background run must
// leave the core to others.
std::uint32_t WaitForNextSecond() {
    using namespace std::chrono_literals;
    const std::time_t start = std::time(nullptr);
    std::this_thread::sleep_until(std::chrono::system_clock::from_time_t(start) + 1s);
    // std::time may read a coarser clock that ticks over a little after the boundary.
    while (std::time(nullptr) == start) {
        std::this_thread::sleep_for(1ms);
    }
    return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace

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
