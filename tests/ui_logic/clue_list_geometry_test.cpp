// The clue list's height rule and its scrolling of the caret row into view.
#include <gtest/gtest.h>

#include "panel/geometry/clue_list_geometry.h"

namespace zonero {

namespace {

TEST(ClueListGeometryTest, HeightReachesThePanelBottomLessTheLeftMargin) {
    EXPECT_EQ(ClueListHeight(400, 57, 10), 400 - 57 - 10);
    EXPECT_EQ(ClueListHeight(67, 57, 10), 0);
    EXPECT_EQ(ClueListHeight(30, 57, 10), 0);  // a panel too low never asks a negative size
}

TEST(ClueListGeometryTest, CaretRowScrollsFullyIntoViewWithTheLeastMovement) {
    // Rows 17 high in 100 pixels: 5 full rows (85 px) and part of a sixth.
    struct Case {
        int row, first, expected;
    };
    const Case cases[] = {
        {0, 0, 0},   // visible already
        {4, 0, 0},   // the last full row
        {5, 0, 1},   // partly visible: scroll by one
        {12, 0, 8},  // far below: it becomes the last full row
        {3, 6, 3},   // above: it becomes the first
        {8, 6, 6},   // inside
        {11, 6, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstRowShowing(c.row, c.first, 100, 17), c.expected)
            << c.row << " from " << c.first;
    }
    // Lower than one row: the row goes to the top.
    EXPECT_EQ(FirstRowShowing(4, 0, 10, 17), 4);
    EXPECT_EQ(FirstRowShowing(4, 0, 0, 17), 4);
}

}  // namespace

}  // namespace zonero
