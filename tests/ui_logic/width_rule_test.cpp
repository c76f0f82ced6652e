#include "frame/sizing/window_size_limits.h"

#include <gtest/gtest.h>

#include "view/geometry/board_layout.h"

namespace zonero {

namespace {

// A label font 16 pixels high and 14 pixels at its widest: top margin 28, left margin 24.
constexpr LabelMetrics kFont{16, 14};
constexpr int kPanel = 183;
constexpr PixelSize kNonClient{0, 60};

TEST(WidthRule, ClientWidthIsBoardPlusMarginPlusPanel) {
    struct Case {
        int clientBottom;
        int expected;
    };
    const Case cases[] = {
        {380, 352 + 24 + kPanel},  // eight squares of 44
        {387, 352 + 24 + kPanel},  // leftover rows below the board do not widen it
        {388, 360 + 24 + kPanel},  // one more pixel per square
        {28, 24 + kPanel},         // no room for a board
        {21, 24 + kPanel},         // (21 - 28) / 8 truncates toward zero, not down
        {19, -8 + 24 + kPanel},    // (19 - 28) / 8 is -1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuleClientWidth(c.clientBottom, kFont, kPanel), c.expected)
            << "client bottom " << c.clientBottom;
    }
}

// The rule and the view's layout agree: at the width the rule gives, the board ends
// exactly where the panel begins, for every height.
TEST(WidthRule, BoardExactlyFillsTheViewAtTheRuleWidth) {
    const LabelMetrics fonts[] = {{16, 14}, {17, 13}, {13, 9}, {15, 12}};
    for (const auto& font : fonts) {
        for (int height = 60; height <= 1200; ++height) {
            const int viewWidth = RuleClientWidth(height, font, kPanel) - kPanel;
            const BoardLayout layout = ComputeBoardLayout(viewWidth, height, font);
            ASSERT_EQ(layout.board.right, viewWidth) << "height " << height;
        }
    }
}

TEST(WidthRule, SettledResizes) {
    const PixelRect settled = PixelRect::At(100, 50, 600, 450);
    const int widthAt450 = RuleClientWidth(450 - 60, kFont, kPanel);
    const int widthAt520 = RuleClientWidth(520 - 60, kFont, kPanel);
    struct Case {
        const char* what;
        PixelRect proposed;
        PixelRect expected;
    };
    const Case cases[] = {
        {"bottom edge: height taken, width follows", PixelRect::At(100, 50, 600, 520),
         PixelRect::At(100, 50, widthAt520, 520)},
        {"top edge: top and height taken", PixelRect::At(100, -20, 600, 520),
         PixelRect::At(100, -20, widthAt520, 520)},
        {"bottom-right corner: width comes from the rule", PixelRect::At(100, 50, 900, 520),
         PixelRect::At(100, 50, widthAt520, 520)},
        {"right edge: snaps back", PixelRect::At(100, 50, 800, 450),
         PixelRect::At(100, 50, widthAt450, 450)},
        {"left edge: refused", PixelRect::At(40, 50, 660, 450),
         PixelRect::At(100, 50, widthAt450, 450)},
        {"bottom-left corner: refused", PixelRect::At(40, 50, 660, 520),
         PixelRect::At(100, 50, widthAt450, 450)},
        {"top-left corner: refused", PixelRect::At(40, -20, 660, 520),
         PixelRect::At(100, 50, widthAt450, 450)},
        {"lower than 200: refused", PixelRect::At(100, 50, 600, 199),
         PixelRect::At(100, 50, widthAt450, 450)},
        {"exactly 200: taken", PixelRect::At(100, 50, 600, 200),
         PixelRect::At(100, 50, RuleClientWidth(140, kFont, kPanel), 200)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettleUserResize(settled, c.proposed, kNonClient, kFont, kPanel), c.expected)
            << c.what;
    }
}

TEST(WidthRule, NonClientWidthIsAddedBack) {
    const PixelRect settled = PixelRect::At(0, 0, 600, 450);
    const PixelRect result =
        SettleUserResize(settled, PixelRect::At(0, 0, 600, 500), {10, 60}, kFont, kPanel);
    EXPECT_EQ(result.Width(), RuleClientWidth(440, kFont, kPanel) + 10);
}

}  // namespace

}  // namespace zonero
