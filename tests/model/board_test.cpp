/*
 * Checks the board's column-major layout and three board rules: RegionSize, which counts and marks
 * the orthogonally connected squares of one code on a scratch copy, CountSolidAreas, which counts
 * 2x2 blocks of one code, and IsValidSecretBoard. Boards are written as eight row strings through
 * BoardFromRows, one character per column. Several cases are built so that a rule treating the
 * flat array as one line, instead of as columns of eight, would give a different count.
 */
#include "model/board.h"

#include <gtest/gtest.h>

#include "tests/model/board_fixtures.h"
#include "tests/support/plain_board_rules.h"

namespace zonero {

namespace {

using test::BoardFromRows;
using test::CountSolidAreas;
using test::FilledBoard;
using test::RegionSize;

// Four 4x4 quarters of one code each: every region has 16 squares, and each quarter holds 3 x 3 =
// 9 solid 2x2 blocks, 36 in all.
const Board kQuarters = BoardFromRows({
    "11112222",
    "11112222",
    "11112222",
    "11112222",
    "33334444",
    "33334444",
    "33334444",
    "33334444",
});

TEST(BoardIndexing, ColumnMajorElementOrder) {
    Board board{};
    // As the expectations show, SquareIndex(i, j) is i * 8 + j, with i the column and j the row,
    // so (1, 0) is element 8.
    board[SquareIndex(1, 0)] = 7;  // column B, row 1
    EXPECT_EQ(board[8], 7);
    const Board fromRows = BoardFromRows({
        "12345678",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "9.......",
    });
    // Each row string's characters fill one row across the columns: A1 is element 0, B1 is 8, H1
    // is 56 and A8 is 7.
    EXPECT_EQ(fromRows[0], 1);
    EXPECT_EQ(fromRows[8], 2);
    EXPECT_EQ(fromRows[56], 8);
    EXPECT_EQ(fromRows[7], 9);
}

TEST(RegionSize, EverySquareOfAQuarterBoardCountsSixteen) {
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            Board scratch = kQuarters;
            // A fresh copy for each square, since RegionSize marks the squares it has counted.
            EXPECT_EQ(RegionSize(scratch, i, j, kQuarters[SquareIndex(i, j)]), 16)
                << "square " << i << "," << j;
        }
    }
}

TEST(RegionSize, OneCodeBoardCountsAllSquares) {
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{7, 7}, std::pair{3, 5}}) {
        Board scratch = FilledBoard(2);
        EXPECT_EQ(RegionSize(scratch, i, j, 2), 64);
    }
}

TEST(RegionSize, SquareWithoutSameCodeNeighbourCountsOne) {
    Board scratch = BoardFromRows({
        "12121212",
        "21212121",
        "12121212",
        "21212121",
        "12121212",
        "21212121",
        "12121212",
        "21212121",
    });
    // On a checkerboard every orthogonal neighbour holds the other code, so only the start square
    // counts, in the middle and in the corner alike.
    EXPECT_EQ(RegionSize(scratch, 3, 4, scratch[SquareIndex(3, 4)]), 1);
    EXPECT_EQ(RegionSize(scratch, 7, 7, scratch[SquareIndex(7, 7)]), 1);
}

TEST(RegionSize, MarksExactlyTheCountedSquares) {
    // A winding group of eleven 1s, a 1 that touches it only diagonally, and a 1 next
    // to the group only across the column boundary in memory (A8 then B1).
    const Board board = BoardFromRows({
        "11122222",
        "22122222",
        "21122222",
        "21222222",
        "21112222",
        "22212222",
        "22221222",
        "12222222",
    });
    Board scratch = board;
    // The eleven are A1 B1 C1, C2, B3 C3, B4, B5 C5 D5 and D6. E7 touches D6 only at a corner, and
    // A8 (element 7) lies next to B1 (element 8) only in memory, so neither is reached.
    EXPECT_EQ(RegionSize(scratch, 0, 0, 1), 11);
    // Counted squares come back marked ('-' in the row text); every other square keeps its code.
    EXPECT_EQ(scratch, BoardFromRows({
                           "---22222",
                           "22-22222",
                           "2--22222",
                           "2-222222",
                           "2---2222",
                           "222-2222",
                           "22221222",
                           "12222222",
                       }));
}

TEST(RegionSize, SecondCountOnSameScratchIgnoresFirstMarks) {
    Board scratch = kQuarters;
    EXPECT_EQ(RegionSize(scratch, 0, 0, 1), 16);
    // E1 holds code 2, which the marks left by counting code 1 do not touch.
    EXPECT_EQ(RegionSize(scratch, 4, 0, 2), 16);
    // D4 was marked by the first count, so only the start square counts: its marked neighbours no
    // longer match code 1.
    EXPECT_EQ(RegionSize(scratch, 3, 3, 1), 1) << "a counted square is not counted again";
}

// A solid area is a 2x2 block whose four squares share one code. Code 0 counts like any other, so
// a cleared guess gives the full 7 x 7 = 49.
TEST(CountSolidAreas, Cases) {
    const struct {
        const char* name;
        Board board;
        int expected;
    } cases[] = {
        {"quarters", kQuarters, 36},
        {"one code", FilledBoard(3), 49},
        {"cleared guess", FilledBoard(0), 49},
        {"checkerboard",
         BoardFromRows({"12121212", "21212121", "12121212", "21212121", "12121212", "21212121",
                        "12121212", "21212121"}),
         0},
        // Only the bottom-right 2x2 is solid; A8, B8, B1, C1 would be one if the bottom
        // row paired with the top row of the next column.
        {"corner block",
         BoardFromRows({"13321212", "21212121", "12121212", "21212121", "12121212", "21212121",
                        "12121233", "33212133"}),
         1},
        {"stripes",
         BoardFromRows({"11111111", "22222222", "11111111", "22222222", "11111111", "22222222",
                        "11111111", "22222222"}),
         0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountSolidAreas(c.board), c.expected) << c.name;
    }
}

// The cases show the rule: every square painted with a code from 1 to 4, exactly 16 squares of
// each, and each code in one connected group. A board filled with code 1 breaks the count.
TEST(IsValidSecretBoard, Cases) {
    const struct {
        const char* name;
        Board board;
        bool valid;
    } cases[] = {
        {"quarters", kQuarters, true},
        {"column pairs",
         BoardFromRows({"11223344", "11223344", "11223344", "11223344", "11223344", "11223344",
                        "11223344", "11223344"}),
         true},
        {"one code", FilledBoard(1), false},
        {"unpainted square",
         BoardFromRows({"1111222.", "11112222", "11112222", "11112222", "33334444", "33334444",
                        "33334444", "33334444"}),
         false},
        {"seventeen of one code",
         BoardFromRows({"11111222", "11112222", "11112222", "11112222", "33334444", "33334444",
                        "33334444", "33334444"}),
         false},
        // Right counts, but a 1 and a 4 swapped across the board split both codes.
        {"split groups",
         BoardFromRows({"41112222", "11112222", "11112222", "11112222", "33334444", "33334444",
                        "33334444", "33334441"}),
         false},
        {"code five",
         BoardFromRows({"11112222", "11112222", "11112222", "11112225", "33334444", "33334444",
                        "33334444", "33334444"}),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidSecretBoard(c.board), c.valid) << c.name;
    }
}

}  // namespace

}  // namespace zonero
