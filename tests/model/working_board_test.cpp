#include "model/working_board.h"

#include <gtest/gtest.h>

#include <random>

#include "model/board_generator.h"
#include "tests/support/plain_board_rules.h"

namespace zonero {

namespace {
using test::CountSolidAreas;
using test::SwapKeepsGroups;
using test::SwapSquares;

SquareMask Bits(std::initializer_list<std::size_t> indices) {
    SquareMask mask = 0;
    for (const std::size_t index : indices) {
        mask |= SquareBit(index);
    }
    return mask;
}

TEST(SquareMasks, OneStepReachesOrthogonalNeighboursWithoutWrapping) {
    const struct {
        std::size_t index;
        SquareMask expected;
    } cases[] = {
        {SquareIndex(0, 0), Bits({0, 1, 8})},
        {SquareIndex(0, 7), Bits({7, 6, 15})},     // A8: not B1, the next bit
        {SquareIndex(1, 0), Bits({8, 9, 0, 16})},  // B1: not A8, the previous bit
        {SquareIndex(7, 7), Bits({63, 62, 55})},
        {SquareIndex(3, 4), Bits({28, 27, 29, 20, 36})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GrowByOneStep(SquareBit(c.index)), c.expected) << "square " << c.index;
    }
}

TEST(SquareMasks, GroupOfFollowsOnlyOrthogonalChains) {
    // A8 and B1 are neighbours in memory only; C3 and D4 touch diagonally only.
    const SquareMask squares = Bits({7, 8, 9, 10, 18, 27});
    EXPECT_EQ(GroupOf(squares, SquareBit(7)), SquareBit(7));
    EXPECT_EQ(GroupOf(squares, SquareBit(9)), Bits({8, 9, 10, 18}));
    EXPECT_EQ(GroupOf(squares, SquareBit(27)), SquareBit(27));
    EXPECT_EQ(GroupOf(squares, SquareBit(0)), SquareMask{0}) << "start outside the squares";
}

// Boards of codes 1 to 4 with few codes in play, so that large groups and solid areas
// are common, or with all four, for splintered ones.
Board RandomBoard(std::mt19937& engine, int codesInPlay) {
    std::uniform_int_distribution<int> code(1, codesInPlay);
    Board board{};
    for (ColourCode& square : board) {
        square = code(engine);
    }
    return board;
}

// Valid boards from random walks of plain rule-keeping swaps.
std::vector<Board> WalkBoards(std::mt19937& engine, int steps) {
    std::uniform_int_distribution<int> coordinate(0, kBoardSide - 1);
    std::vector<Board> boards;
    Board board = StartingBoard(static_cast<int>(engine() % 4));
    while (static_cast<int>(boards.size()) < steps) {
        const int i1 = coordinate(engine), j1 = coordinate(engine);
        const int i2 = coordinate(engine), j2 = coordinate(engine);
        if (board[SquareIndex(i1, j1)] == board[SquareIndex(i2, j2)]) {
            continue;
        }
        SwapSquares(board, i1, j1, i2, j2);
        if (SwapKeepsGroups(board, i1, j1, i2, j2)) {
            boards.push_back(board);
        } else {
            SwapSquares(board, i1, j1, i2, j2);
        }
    }
    return boards;
}

struct Outcomes {
    int kept = 0;
    int refused = 0;
};

// Random pairs of different codes on `board`: the plain answer after the swap against
// the mask answers before it.
void CompareSwaps(const Board& board, std::mt19937& engine, int pairs, Outcomes& outcomes) {
    std::uniform_int_distribution<int> coordinate(0, kBoardSide - 1);
    for (int n = 0; n < pairs;) {
        const int i1 = coordinate(engine), j1 = coordinate(engine);
        const int i2 = coordinate(engine), j2 = coordinate(engine);
        const std::size_t first = SquareIndex(i1, j1), second = SquareIndex(i2, j2);
        if (board[first] == board[second]) {
            continue;
        }
        ++n;
        Board plain = board;
        SwapSquares(plain, i1, j1, i2, j2);
        const bool plainKeeps = SwapKeepsGroups(plain, i1, j1, i2, j2);

        const WorkingBoard fast(board);
        ASSERT_EQ(fast.SwapWouldKeepGroups(first, second), plainKeeps)
            << "swap " << first << " with " << second;
        if (plainKeeps) {
            ASSERT_TRUE(fast.MaySwapKeepGroups(first, second))
                << "swap " << first << " with " << second;
        }
        WorkingBoard swapped = fast;
        swapped.SwapSquares(first, second);
        ASSERT_EQ(swapped.Squares(), plain);
        ++(plainKeeps ? outcomes.kept : outcomes.refused);
    }
}

TEST(WorkingBoard, SwapKeepsGroupsAgreesWithPlainCheckOnValidBoards) {
    std::mt19937 engine(20240601);
    Outcomes outcomes;
    for (const Board& board : WalkBoards(engine, 1500)) {
        ASSERT_TRUE(IsValidSecretBoard(board));
        CompareSwaps(board, engine, 20, outcomes);
    }
    // Both answers must occur often, or the comparison proves little.
    EXPECT_GT(outcomes.kept, 500);
    EXPECT_GT(outcomes.refused, 10000);
}

TEST(WorkingBoard, SwapKeepsGroupsAgreesWithPlainCheckOnArbitraryBoards) {
    std::mt19937 engine(7);
    Outcomes outcomes;
    // Sixteen of each code but split groups: valid boards with a few unchecked swaps.
    std::uniform_int_distribution<std::size_t> square(0, 63);
    for (Board board : WalkBoards(engine, 1500)) {
        for (int n = 0; n < 1 + static_cast<int>(engine() % 3); ++n) {
            std::swap(board[square(engine)], board[square(engine)]);
        }
        CompareSwaps(board, engine, 10, outcomes);
    }
    // Any counts at all, and large groups of fewer codes.
    for (int n = 0; n < 1500; ++n) {
        CompareSwaps(RandomBoard(engine, 2 + n % 3), engine, 10, outcomes);
    }
    EXPECT_GT(outcomes.kept, 100);
    EXPECT_GT(outcomes.refused, 10000);
}

TEST(WorkingBoard, CountSolidAreasAgreesWithPlainCount) {
    std::mt19937 engine(99);
    for (int n = 0; n < 5000; ++n) {
        const Board board = RandomBoard(engine, 1 + n % 4);
        ASSERT_EQ(WorkingBoard(board).CountSolidAreas(), CountSolidAreas(board));
    }
    for (int rotation = 0; rotation < 4; ++rotation) {
        EXPECT_EQ(WorkingBoard(StartingBoard(rotation)).CountSolidAreas(), 36);
    }
}

TEST(WorkingBoard, MasksFollowSwapsOfSquares) {
    WorkingBoard board(StartingBoard(0));
    board.SwapSquares(SquareIndex(3, 3), SquareIndex(4, 3));
    board.SwapSquares(SquareIndex(0, 0), SquareIndex(0, 1));  // one code: no change
    for (ColourCode code = 1; code <= kColourCount; ++code) {
        SquareMask expected = 0;
        for (std::size_t index = 0; index < 64; ++index) {
            if (board.At(index) == code) {
                expected |= SquareBit(index);
            }
        }
        EXPECT_EQ(board.Masks()[static_cast<std::size_t>(code - 1)], expected) << "code " << code;
    }
    EXPECT_EQ(board.At(SquareIndex(3, 3)), 3);
    EXPECT_EQ(board.At(SquareIndex(4, 3)), 1);
}

}  // namespace

}  // namespace zonero
