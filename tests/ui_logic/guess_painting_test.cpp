// The painting gesture's effect on one guess square.
#include <gtest/gtest.h>

#include <utility>

#include "model/board.h"
#include "view/geometry/guess_painting.h"

namespace zonero {

namespace {

TEST(GuessPaintingTest, FiveClicksCycleBackToUnpainted) {
    Board guess{};
    const BoardSquare square{4, 6};
    // Each click moves the square one colour on, with 4 wrapping to 0.
    const std::pair<ColourCode, ColourCode> expected[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}};
    for (const auto& [before, after] : expected) {
        EXPECT_EQ(guess[SquareIndex(4, 6)], before);
        // The pressed and current squares are the same here, which makes this a click rather than
        // a drag.
        guess[SquareIndex(4, 6)] = PaintedColour(guess, square, square);
        EXPECT_EQ(guess[SquareIndex(4, 6)], after);
    }
    Board untouched{};
    // Back at unpainted, the board equals an empty one, so no other square was changed.
    EXPECT_EQ(guess, untouched);
}

TEST(GuessPaintingTest, DragCopiesThePressedSquare) {
    Board guess{};
    guess[SquareIndex(1, 1)] = 3;  // blue
    guess[SquareIndex(5, 2)] = 1;  // red
    // The third square is the pressed one: the red target takes its blue, not the colour after
    // red.
    EXPECT_EQ(PaintedColour(guess, {5, 2}, {1, 1}), 3);
    // Unpainted copies too.
    EXPECT_EQ(PaintedColour(guess, {5, 2}, {0, 7}), 0);
}

}  // namespace

}  // namespace zonero
