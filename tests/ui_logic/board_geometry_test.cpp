// The board's layout rule, its hit tests and the snapping of a point to a hint area.
#include <algorithm>

#include <gtest/gtest.h>

#include "view/geometry/board_layout.h"
#include "view/geometry/hint_area.h"

namespace zonero {

namespace {

// The worked example: a 16-pixel font whose widest character is 14 pixels, in a view
// 380 pixels high and as wide as the width rule makes it.
BoardLayout Example() {
    return ComputeBoardLayout(376, 380, {16, 14});
}

TEST(BoardLayoutTest, WorkedExample) {
    const BoardLayout layout = Example();
    EXPECT_EQ(layout.client, (PixelRect{0, 0, 376, 380}));
    EXPECT_EQ(layout.squareSize, 44);
    EXPECT_EQ(layout.board, (PixelRect{24, 28, 376, 380}));
    EXPECT_EQ(layout.rowLabelLeft, 0);
}

TEST(BoardLayoutTest, SquareSizeFollowsHeightWhereTheViewIsWideEnough) {
    EXPECT_EQ(ComputeBoardLayout(2000, 380, {16, 14}).squareSize, 44);
    EXPECT_EQ(ComputeBoardLayout(376, 380, {16, 14}).squareSize, 44);
    // 1 pixel less than the example's 8 squares loses one pixel of every square.
    EXPECT_EQ(ComputeBoardLayout(368, 379, {16, 14}).squareSize, 43);
}

// Nothing beside the view (the clue panel) ever covers a part of the board: a view too
// narrow for the height's squares takes smaller ones.
TEST(BoardLayoutTest, NarrowViewShrinksTheSquaresToFit) {
    struct Case {
        int width;
        int squareSize;
    };
    const Case cases[] = {
        {375, 43}, {368, 43}, {367, 42}, {100, 9}, {31, 0}, {24, 0}, {0, -3},
    };
    for (const auto& c : cases) {
        const BoardLayout layout = ComputeBoardLayout(c.width, 380, {16, 14});
        EXPECT_EQ(layout.squareSize, c.squareSize) << c.width;
        EXPECT_LE(layout.board.right, std::max(c.width, layout.board.left)) << c.width;
        EXPECT_EQ(layout.board.top, 28) << c.width;
    }
}

// Maximised or full screen: the board and its row labels stand centred across the view;
// an odd pixel left over goes to the right.
TEST(BoardLayoutTest, WideViewCentresTheBoardWithItsLabels) {
    struct Case {
        int width;
        int left;
    };
    const Case cases[] = {{376, 24}, {377, 24}, {378, 25}, {1000, 336}, {1001, 336}};
    for (const auto& c : cases) {
        const BoardLayout layout = ComputeBoardLayout(c.width, 380, {16, 14});
        EXPECT_EQ(layout.squareSize, 44) << c.width;
        EXPECT_EQ(layout.board.left, c.left) << c.width;
        EXPECT_EQ(layout.board.right, c.left + 352) << c.width;
        EXPECT_EQ(layout.rowLabelLeft, c.left - 24) << c.width;
        const int spareLeft = layout.rowLabelLeft;
        const int spareRight = c.width - layout.board.right;
        EXPECT_TRUE(spareRight == spareLeft || spareRight == spareLeft + 1) << c.width;
        // Hits follow the board where it now stands.
        EXPECT_FALSE(SquareAt(layout, c.left, 100));
        EXPECT_EQ(SquareAt(layout, c.left + 1, 100), (BoardSquare{0, 1}));
        EXPECT_EQ(SquareAt(layout, c.left + 44 * 3 + 5, 28 + 44 * 2 + 5), (BoardSquare{3, 2}));
    }
}

TEST(BoardLayoutTest, TooLowForABoardLeavesNothingOnIt) {
    // Top margin 28: 35 pixels leave 7 (S = 0), 20 pixels leave -8 (S = -1).
    for (const int height : {35, 28, 20, 0}) {
        const BoardLayout layout = ComputeBoardLayout(500, height, {16, 14});
        EXPECT_LE(layout.squareSize, 0) << height;
        for (int x = -50; x < 100; x += 3) {
            for (int y = -50; y < 100; y += 3) {
                ASSERT_FALSE(SquareAt(layout, x, y)) << height << " " << x << "," << y;
                ASSERT_FALSE(SnapToArea(layout, x, y)) << height << " " << x << "," << y;
            }
        }
    }
}

TEST(BoardLayoutTest, EmptyLayoutHasNothingOnBoard) {
    const BoardLayout layout;
    EXPECT_FALSE(SquareAt(layout, 0, 0));
    EXPECT_FALSE(SquareAt(layout, 1, 1));
    EXPECT_FALSE(SnapToArea(layout, 0, 0));
}

TEST(BoardLayoutTest, OnBoardIsStrict) {
    const BoardLayout layout = Example();  // board (24, 28) to (376, 380)
    struct Case {
        int x, y;
        bool on;
    };
    const Case cases[] = {
        {24, 100, false}, {25, 100, true},  {375, 100, true}, {376, 100, false},
        {100, 28, false}, {100, 29, true},  {100, 379, true}, {100, 380, false},
        {25, 29, true},   {375, 379, true}, {0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SquareAt(layout, c.x, c.y).has_value(), c.on) << c.x << "," << c.y;
    }
}

TEST(BoardLayoutTest, SquaresAndTheirRectangles) {
    const BoardLayout layout = Example();
    EXPECT_EQ(GetSquareRect(layout, {0, 0}), (PixelRect{24, 28, 68, 72}));
    EXPECT_EQ(GetSquareRect(layout, {7, 7}), (PixelRect{332, 336, 376, 380}));
    EXPECT_EQ(GetSquareRect(layout, {2, 5}), (PixelRect{112, 248, 156, 292}));
    EXPECT_EQ(SquareAt(layout, 25, 29), (BoardSquare{0, 0}));
    EXPECT_EQ(SquareAt(layout, 67, 71), (BoardSquare{0, 0}));
    EXPECT_EQ(SquareAt(layout, 68, 72), (BoardSquare{1, 1}));
    EXPECT_EQ(SquareAt(layout, 375, 379), (BoardSquare{7, 7}));
    EXPECT_EQ(SquareAt(layout, 112, 291), (BoardSquare{2, 5}));
}

TEST(SnapToAreaTest, NearestInnerCornerWithClampingAndHalfway) {
    const BoardLayout layout = Example();  // S = 44, half 22; board from (24, 28)
    struct Case {
        int x, y;
        HintArea area;
    };
    const Case cases[] = {
        // The board's own top-left pixel counts (unlike SquareAt) and holds back to A1.
        {24, 28, BoardSquare{0, 0}},
        // Anywhere in the first square and a half goes to the first inner corner.
        {24 + 44 + 21, 28 + 44 + 21, BoardSquare{0, 0}},
        // Exactly halfway between grid lines 1 and 2 goes to line 2.
        {24 + 44 + 22, 28 + 44 + 22, BoardSquare{1, 1}},
        // Just short of halfway still goes to line 1, in one direction only.
        {24 + 44 + 21, 28 + 44 + 22, BoardSquare{0, 1}},
        // The centre of the board is grid corner (4, 4): columns D, E and rows 4, 5.
        {24 + 176, 28 + 176, BoardSquare{3, 3}},
        {24 + 176 - 22, 28 + 176 + 21, BoardSquare{3, 3}},
        {24 + 176 - 23, 28 + 176, BoardSquare{2, 3}},
        // The last square holds back to the last inner corner: G, H and 7, 8.
        {375, 379, BoardSquare{6, 6}},
        {24 + 6 * 44 + 22, 28 + 6 * 44 + 22, BoardSquare{6, 6}},
        // Mixed: near the right edge, near the top.
        {370, 30, BoardSquare{6, 0}},
        // Off the board: none.
        {23, 100, {}},
        {100, 27, {}},
        {376, 100, {}},
        {100, 380, {}},
        {-5, -5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapToArea(layout, c.x, c.y), c.area) << c.x << "," << c.y;
    }
}

TEST(SnapToAreaTest, AreaRectangleIsTheTwoByTwoBlock) {
    const BoardLayout layout = Example();
    EXPECT_EQ(HintAreaRect(layout, BoardSquare{0, 0}), (PixelRect{24, 28, 112, 116}));
    EXPECT_EQ(HintAreaRect(layout, BoardSquare{6, 6}), (PixelRect{288, 292, 376, 380}));
    EXPECT_EQ(HintAreaRect(layout, {}), (PixelRect{}));
}

}  // namespace

}  // namespace zonero
