#include "model/board_generator.h"

#include <gtest/gtest.h>

#include <ctime>

#include <algorithm>
#include <vector>

#include "tests/model/board_fixtures.h"
#include "tests/support/plain_board_rules.h"

namespace zonero {

namespace {

using test::BoardFromRows;
using test::CountSolidAreas;
using test::SwapKeepsGroups;
using test::SwapSquares;

// The generator's random walk done the plain way: copied arrays, RegionSize through the
// plain SwapKeepsGroups, every draw of two squares of one code skipped. The walk does
// not depend on which board is kept, so it runs all kMaxIterations iterations and each
// test reads the expected result off it.
struct PlainWalk {
    Board start{};
    std::vector<Board> boards;  // boards[n]: the working board after iteration n + 1
    std::vector<int> scores;
    std::vector<int> sameCodeDraws;  // per iteration
};

PlainWalk WalkPlainly(std::uint32_t seed) {
    RandomSequence random(seed);
    PlainWalk walk;
    walk.start = StartingBoard(random.Next() % 4);
    Board board = walk.start;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        int sameCode = 0;
        for (;;) {
            const int d1 = random.Next() % 8, d2 = random.Next() % 8;
            const int d3 = random.Next() % 8, d4 = random.Next() % 8;
            if (board[SquareIndex(d1, d3)] == board[SquareIndex(d2, d4)]) {
                ++sameCode;
                continue;
            }
            SwapSquares(board, d1, d3, d2, d4);
            if (SwapKeepsGroups(board, d1, d3, d2, d4)) {
                break;
            }
            SwapSquares(board, d1, d3, d2, d4);
        }
        walk.boards.push_back(board);
        walk.scores.push_back(CountSolidAreas(board));
        walk.sameCodeDraws.push_back(sameCode);
    }
    return walk;
}

// What a run must return: it stops in the first iteration that scores 0, and keeps the
// first board of the lowest score up to there.
GenerationResult ExpectedResult(std::uint32_t seed, const PlainWalk& walk) {
    GenerationResult expected;
    expected.seed = seed;
    const auto zero = std::find(walk.scores.begin(), walk.scores.end(), 0);
    const auto end = zero == walk.scores.end() ? zero : zero + 1;
    expected.iterations = static_cast<int>(end - walk.scores.begin());
    const auto best = std::min_element(walk.scores.begin(), end);
    expected.bestScore = *best;
    expected.board = walk.boards[static_cast<std::size_t>(best - walk.scores.begin())];
    return expected;
}

TEST(GenerateBoard, SeedOneGivesTheKnownBoard) {
    const GenerationResult result = GenerateBoardFromSeed(1);
    EXPECT_EQ(result.seed, 1u);
    EXPECT_EQ(result.iterations, 2000);
    EXPECT_EQ(result.bestScore, 1);
    EXPECT_EQ(result.candidateSwaps, 72166);
    EXPECT_EQ(result.board, BoardFromRows({"44444444", "22411114", "24441214", "22242214",
                                           "23222111", "33231131", "32233131", "33333331"}));
}

TEST(GenerateBoard, SeedOneStartsWithRotationOne) {
    EXPECT_EQ(RandomSequence(1).Next() % 4, 1);
    const Board start = StartingBoard(1);
    EXPECT_EQ(start, BoardFromRows({"22224444", "22224444", "22224444", "22224444", "33331111",
                                    "33331111", "33331111", "33331111"}));
}

TEST(GenerateBoard, StartingBoardsAreValidWithThirtySixSolidAreas) {
    for (int rotation = 0; rotation < 4; ++rotation) {
        const Board start = StartingBoard(rotation);
        EXPECT_TRUE(IsValidSecretBoard(start)) << rotation;
        EXPECT_EQ(CountSolidAreas(start), 36) << rotation;
        // Quarter 0 (top-left) holds rotation + 1, quarter 3 (bottom-right) the code
        // three steps on.
        EXPECT_EQ(start[SquareIndex(0, 0)], rotation + 1);
        EXPECT_EQ(start[SquareIndex(7, 7)], (rotation + 3) % 4 + 1);
    }
}

TEST(GenerateBoard, RunsMatchThePlainWalkBoardForBoard) {
    // Seeds 14, 15 and 44 reach a score of 0 before the last iteration; the others run
    // the full 2000.
    for (const std::uint32_t seed :
         {0u, 1u, 2u, 3u, 14u, 15u, 44u, 1000u, 86400u, 1718000000u, 4294967295u}) {
        const PlainWalk walk = WalkPlainly(seed);
        const GenerationResult expected = ExpectedResult(seed, walk);
        const GenerationResult result = GenerateBoardFromSeed(seed);
        EXPECT_EQ(result.iterations, expected.iterations) << "seed " << seed;
        EXPECT_EQ(result.bestScore, expected.bestScore) << "seed " << seed;
        EXPECT_EQ(result.board, expected.board) << "seed " << seed;
    }
}

TEST(GenerateBoard, StopsInTheIterationThatReachesZero) {
    const struct {
        std::uint32_t seed;
        int iterations;
    } cases[] = {{14, 416}, {15, 798}, {44, 285}};
    for (const auto& c : cases) {
        const PlainWalk walk = WalkPlainly(c.seed);
        const auto index = static_cast<std::size_t>(c.iterations - 1);
        ASSERT_EQ(walk.scores[index], 0) << "seed " << c.seed;
        ASSERT_TRUE(std::none_of(walk.scores.begin(), walk.scores.begin() + c.iterations - 1,
                                 [](int score) { return score == 0; }));
        const GenerationResult result = GenerateBoardFromSeed(c.seed);
        EXPECT_EQ(result.iterations, c.iterations) << "seed " << c.seed;
        EXPECT_EQ(result.bestScore, 0) << "seed " << c.seed;
        EXPECT_EQ(result.board, walk.boards[index]) << "seed " << c.seed;
    }
}

TEST(GenerateBoard, TiesKeepTheFirstBestBoard) {
    // Seeds whose walks come back to their lowest score with other boards.
    for (const std::uint32_t seed : {10u, 13u}) {
        const PlainWalk walk = WalkPlainly(seed);
        const std::size_t first = static_cast<std::size_t>(
            std::min_element(walk.scores.begin(), walk.scores.end()) - walk.scores.begin());
        ASSERT_GT(walk.scores[first], 0) << "seed " << seed;
        std::size_t laterTies = 0;
        for (std::size_t n = first + 1; n < walk.scores.size(); ++n) {
            if (walk.scores[n] == walk.scores[first] && walk.boards[n] != walk.boards[first]) {
                ++laterTies;
            }
        }
        ASSERT_GT(laterTies, 0u) << "seed " << seed;
        EXPECT_EQ(GenerateBoardFromSeed(seed).board, walk.boards[first]) << "seed " << seed;
    }
}

TEST(GenerateBoard, SameCodeDrawsAreNeitherSwapsNorIterations) {
    // Seed 1's walk skips draws of one code along the way; a run that counted them as
    // iterations or swapped them would leave the walk.
    const PlainWalk walk = WalkPlainly(1);
    int skipped = 0;
    for (const int n : walk.sameCodeDraws) {
        skipped += n;
    }
    ASSERT_GT(skipped, 1000);

    RandomSequence random(1);
    WorkingBoard board(StartingBoard(random.Next() % 4));
    for (std::size_t n = 0; n < 50; ++n) {
        RandomSwap(board, random);
        ASSERT_EQ(board.Squares(), walk.boards[n]) << "iteration " << n + 1;
    }
}

TEST(RandomSwap, KeepsTheFirstDrawOfTwoCodesThatKeepsTheRule) {
    // The first swap of many seeds, replayed draw by draw: draws of one code are passed
    // over without counting, refused candidates are undone, and the sequence is left just
    // after the draw that was kept.
    int sameCodeDraws = 0;
    int refusedCandidates = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        RandomSequence random(seed);
        const Board start = StartingBoard(random.Next() % 4);
        RandomSequence replay = random;
        WorkingBoard board(start);
        const int candidates = RandomSwap(board, random);

        int expectedCandidates = 0;
        Board expected = start;
        for (;;) {
            const int d1 = replay.Next() % 8, d2 = replay.Next() % 8;
            const int d3 = replay.Next() % 8, d4 = replay.Next() % 8;
            if (start[SquareIndex(d1, d3)] == start[SquareIndex(d2, d4)]) {
                ++sameCodeDraws;
                continue;
            }
            ++expectedCandidates;
            expected = start;
            SwapSquares(expected, d1, d3, d2, d4);
            if (SwapKeepsGroups(expected, d1, d3, d2, d4)) {
                break;
            }
            ++refusedCandidates;
        }
        EXPECT_EQ(candidates, expectedCandidates) << "seed " << seed;
        EXPECT_EQ(board.Squares(), expected) << "seed " << seed;
        // Both left at the same place of the sequence: the next draws agree.
        EXPECT_EQ(random.NextFour(), replay.NextFour()) << "seed " << seed;
    }
    EXPECT_GT(sameCodeDraws, 100);
    EXPECT_GT(refusedCandidates, 1000);
}

TEST(GenerateBoard, EveryStoredBoardObeysTheRule) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const GenerationResult result = GenerateBoardFromSeed(seed * 2654435761u);
        ASSERT_TRUE(IsValidSecretBoard(result.board)) << "seed " << result.seed;
        ASSERT_EQ(CountSolidAreas(result.board), result.bestScore) << "seed " << result.seed;
        ASSERT_TRUE(result.iterations == kMaxIterations ||
                    (result.bestScore == 0 && result.iterations < kMaxIterations))
            << "seed " << result.seed;
    }
}

TEST(GenerateBoardFromClock, SeedsFromTheNextSecond) {
    const std::time_t before = std::time(nullptr);
    const GenerationResult result = GenerateBoardFromClock();
    EXPECT_GT(result.seed, static_cast<std::uint32_t>(before));
    EXPECT_LE(result.seed, static_cast<std::uint32_t>(std::time(nullptr)));
    EXPECT_EQ(result.board, GenerateBoardFromSeed(result.seed).board);
}

}  // namespace

}  // namespace zonero
