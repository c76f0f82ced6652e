#include <gtest/gtest.h>

#include "frame/sizing/window_size_limits.h"
#include "view/geometry/board_layout.h"

namespace zonero {

namespace {

int SquareAt(PixelSize client, LabelMetrics font, int panelWidth) {
    return ComputeBoardLayout(client.width - panelWidth, client.height, font).squareSize;
}

// The default client area 582 x 408 with the label font 17 x 13 and a panel 183 wide gives
// squares of 47 pixels; the same outer size with text 1.5 times as large leaves 582 x 395.
constexpr ClientLayout kUnscaled{{582, 408}, {17, 13}, 183};

TEST(FirstClientSize, LargerTextGrowsTheAreaSoThatTheSquaresStay) {
    struct Case {
        const char* what;
        ClientLayout unscaled;
        ClientLayout scaled;
        PixelSize expected;
    };
    const Case cases[] = {
        // Margins 42 and 35; the default's three spare rows below the board stay.
        {"text 1.5 times as large", kUnscaled, {{582, 395}, {24, 20}, 275}, {35 + 376 + 275, 421}},
        {"text twice as large", kUnscaled, {{582, 382}, {34, 26}, 366}, {45 + 376 + 366, 438}},
        // At the natural size the width limits the squares to 36, though the height
        // would give 71: they stay 36, and the area only as high as that needs.
        {"squares limited by the width",
         {{500, 600}, {17, 13}, 183},
         {{500, 590}, {24, 20}, 275},
         {35 + 288 + 275, 42 + 288 + 3}},
    };
    for (const auto& c : cases) {
        const PixelSize client = FirstClientSize(c.unscaled, c.scaled);
        EXPECT_EQ(client, c.expected) << c.what;
        EXPECT_EQ(SquareAt(client, c.scaled.font, c.scaled.panelWidth),
                  SquareAt(c.unscaled.client, c.unscaled.font, c.unscaled.panelWidth))
            << c.what;
        // The board ends where the panel begins.
        const BoardLayout layout =
            ComputeBoardLayout(client.width - c.scaled.panelWidth, client.height, c.scaled.font);
        EXPECT_EQ(layout.board.right, client.width - c.scaled.panelWidth) << c.what;
    }
}

// Only text that would shrink the board changes the first size: at the natural size the
// default stands to the pixel, and smaller text keeps it too.
TEST(FirstClientSize, TextThatKeepsOrGrowsTheSquaresKeepsTheDefault) {
    EXPECT_EQ(FirstClientSize(kUnscaled, kUnscaled), kUnscaled.client);
    EXPECT_EQ(FirstClientSize(kUnscaled, {{582, 414}, {13, 10}, 137}), (PixelSize{582, 414}));
}

}  // namespace

}  // namespace zonero
