// The board's painting, rendered into a memory DC and checked at the pixels the layout
// fixes: bevels, grey surround, colour area, discs, labels and the highlight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <wx/settings.h>

#include "tests/gui/view/gui_fixture.h"
#include "view/label_metrics.h"

namespace zonero::test {
namespace {

const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);
const wxColour kGrey(192, 192, 192);
const wxColour kRed(255, 0, 0);
const wxColour kGreen(0, 255, 0);
const wxColour kBlue(0, 0, 255);

wxColour Background() {
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

using BoardRenderTest = GuiFixture;

TEST_F(BoardRenderTest, LayoutFollowsTheLabelFont) {
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const LabelMetrics metrics =
        MeasureLabelMetrics(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    EXPECT_GT(metrics.lineHeight, 0);
    EXPECT_GT(metrics.widestChar, 0);
    EXPECT_GE(metrics.widestChar, dc.GetTextExtent("M").x);
    EXPECT_EQ(view->GetLayout(), ComputeBoardLayout(kViewWidth, kViewHeight, metrics));
    EXPECT_GT(view->GetLayout().squareSize, 30);

    // Another font gives other margins at once, with no paint in between.
    const wxFont larger = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Scaled(2.0f);
    const LabelMetrics largerMetrics = MeasureLabelMetrics(larger);
    ASSERT_GT(largerMetrics.lineHeight, metrics.lineHeight);
    view->SetOwnFont(larger);
    EXPECT_EQ(view->GetLayout(), ComputeBoardLayout(kViewWidth, kViewHeight, largerMetrics));
}

// Every pixel of square (i, j) that the bevel rule fixes, for an unpainted square or one
// painted `colour`.
void ExpectSquare(const wxImage& image, const BoardLayout& layout, int i, int j,
                  const wxColour& colour) {
    const PixelRect r = GetSquareRect(layout, {i, j});
    const int s = layout.squareSize;
    const int l = r.left;
    const int t = r.top;
    SCOPED_TRACE(testing::Message() << "square " << i << "," << j);
    for (int k = 0; k < s; ++k) {
        // Outer light lines: the whole top row and left column.
        EXPECT_EQ(PixelAt(image, l + k, t), kWhite) << "top " << k;
        EXPECT_EQ(PixelAt(image, l, t + k), kWhite) << "left " << k;
    }
    for (int k = 1; k < s - 2; ++k) {
        // Inner light lines, one pixel in.
        EXPECT_EQ(PixelAt(image, l + k, t + 1), kWhite) << "inner top " << k;
        EXPECT_EQ(PixelAt(image, l + 1, t + 1 + k), kWhite) << "inner left " << k;
    }
    for (int k = 1; k < s - 1; ++k) {
        // Inner dark lines along the square's own last row and column.
        EXPECT_EQ(PixelAt(image, l + k, t + s - 1), kBlack) << "inner bottom " << k;
        EXPECT_EQ(PixelAt(image, l + s - 1, t + 1 + k), kBlack) << "inner right " << k;
    }
    // Where the inner light and dark lines end the rule leaves one pixel unpainted.
    EXPECT_EQ(PixelAt(image, l + s - 1, t + 1), Background());
    // Grey surround two pixels wide, then the coloured area of S - 7 pixels.
    for (int k = 2; k < s - 1; ++k) {
        for (const int d : {2, 3}) {
            EXPECT_EQ(PixelAt(image, l + k, t + d), kGrey) << "grey top " << k;
            EXPECT_EQ(PixelAt(image, l + d, t + k), kGrey) << "grey left " << k;
        }
        for (const int d : {s - 3, s - 2}) {
            EXPECT_EQ(PixelAt(image, l + k, t + d), kGrey) << "grey bottom " << k;
            EXPECT_EQ(PixelAt(image, l + d, t + k), kGrey) << "grey right " << k;
        }
    }
    for (const int x : {l + 4, l + s / 2, l + s - 4}) {
        for (const int y : {t + 4, t + s / 2, t + s - 4}) {
            EXPECT_EQ(PixelAt(image, x, y), colour) << x - l << "," << y - t;
        }
    }
}

TEST_F(BoardRenderTest, FreshBoardShowsGreySquaresWithBevels) {
    const wxImage image = test::RenderWindow(*view);
    const BoardLayout& layout = view->GetLayout();
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            ExpectSquare(image, layout, i, j, kGrey);
        }
    }
    // The outer dark line shows only along the right and bottom edges of the board.
    const PixelRect& b = layout.board;
    for (int y = b.top + 1; y <= b.bottom; ++y) {
        EXPECT_EQ(PixelAt(image, b.right, y), kBlack) << y;
    }
    for (int x = b.left; x < b.right; ++x) {
        EXPECT_EQ(PixelAt(image, x, b.bottom), kBlack) << x;
    }
    EXPECT_EQ(PixelAt(image, b.right, b.top), Background());
    EXPECT_EQ(PixelAt(image, b.right + 1, b.top + 10), Background());
    EXPECT_EQ(PixelAt(image, b.left - 1, b.top + 10), Background());
}

TEST_F(BoardRenderTest, PaintedSquaresFillTheirColourArea) {
    game.PaintSquare(0, 0, 1);
    game.PaintSquare(3, 5, 2);
    game.PaintSquare(7, 7, 3);
    game.PaintSquare(6, 1, 4);
    const wxImage image = test::RenderWindow(*view);
    const BoardLayout& layout = view->GetLayout();
    ExpectSquare(image, layout, 0, 0, kRed);
    ExpectSquare(image, layout, 3, 5, kGreen);
    ExpectSquare(image, layout, 7, 7, kBlue);
    ExpectSquare(image, layout, 6, 1, kWhite);
    ExpectSquare(image, layout, 1, 0, kGrey);
}

TEST_F(BoardRenderTest, LabelsAreCentredInTheirMargins) {
    const wxImage image = test::RenderWindow(*view);
    const BoardLayout& layout = view->GetLayout();
    const int s = layout.squareSize;
    const wxColour background = Background();
    // The bounding box of the ink inside one label cell.
    const auto ink = [&](int left, int top, int right, int bottom) {
        wxRect box;
        for (int x = left; x < right; ++x) {
            for (int y = top; y < bottom; ++y) {
                if (PixelAt(image, x, y) != background) {
                    box.Union(wxRect(x, y, 1, 1));
                }
            }
        }
        return box;
    };
    for (int i = 0; i < 8; ++i) {
        const int left = layout.board.left + i * s;
        const wxRect box = ink(left, 0, left + s, layout.board.top);
        ASSERT_FALSE(box.IsEmpty()) << "column label " << i;
        EXPECT_NEAR(box.x + box.width / 2.0, left + s / 2.0, 2.0) << i;
        EXPECT_NEAR(box.y + box.height / 2.0, layout.board.top / 2.0, 3.0) << i;
    }
    for (int j = 0; j < 8; ++j) {
        const int top = layout.board.top + j * s;
        // The row labels' margin stands left of the board, wherever the board stands.
        const wxRect box = ink(0, top, layout.board.left, top + s);
        ASSERT_FALSE(box.IsEmpty()) << "row label " << j;
        EXPECT_GE(box.x, layout.rowLabelLeft) << j;
        EXPECT_NEAR(box.x + box.width / 2.0, (layout.rowLabelLeft + layout.board.left) / 2.0, 2.0)
            << j;
        EXPECT_NEAR(box.y + box.height / 2.0, top + s / 2.0, 3.0) << j;
    }
    // Column labels differ from each other (A is not B).
    const wxImage a = image.GetSubImage(wxRect(layout.board.left, 0, s, layout.board.top));
    const wxImage b = image.GetSubImage(wxRect(layout.board.left + s, 0, s, layout.board.top));
    EXPECT_NE(0,
              memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(s * layout.board.top * 3)));
}

TEST_F(BoardRenderTest, RevealMarksWrongSquaresWithDiscsOfTheTrueColour) {
    Board secret{};
    secret.fill(1);
    secret[SquareIndex(2, 2)] = 3;
    Board guess{};
    guess.fill(1);
    guess[SquareIndex(2, 2)] = 2;  // wrong: green where blue belongs
    guess[SquareIndex(5, 6)] = 0;  // unpainted: always wrong
    game.NewGame(secret);
    PaintGuess(guess);
    game.Submit(1000);
    EXPECT_TRUE(game.IsSubmitted());
    const wxImage image = test::RenderWindow(*view);
    const BoardLayout& layout = view->GetLayout();
    const int s = layout.squareSize;

    const PixelRect wrong = GetSquareRect(layout, {2, 2});
    EXPECT_EQ(PixelAt(image, wrong.left + s / 2, wrong.top + s / 2), kBlue);
    EXPECT_EQ(PixelAt(image, wrong.left + 4, wrong.top + 4), kGreen);  // corner of the area
    EXPECT_EQ(PixelAt(image, wrong.left + s - 4, wrong.top + s - 4), kGreen);

    const PixelRect unpainted = GetSquareRect(layout, {5, 6});
    EXPECT_EQ(PixelAt(image, unpainted.left + s / 2, unpainted.top + s / 2), kRed);
    EXPECT_EQ(PixelAt(image, unpainted.left + 4, unpainted.top + 4), kGrey);

    // The disc's outline is dark: somewhere on the row through its centre, between the
    // area's edge and its centre, a pixel is darker than both colours.
    int darkest = 255 * 3;
    for (int x = wrong.left + 4; x < wrong.left + s / 2; ++x) {
        const wxColour c = PixelAt(image, x, wrong.top + s / 2);
        darkest = std::min(darkest, c.Red() + c.Green() + c.Blue());
    }
    EXPECT_LT(darkest, 160);

    // A right square shows no disc.
    ExpectSquare(image, layout, 0, 0, kRed);

    game.NewGame(secret);
    PaintGuess(guess);
    const wxImage hidden = test::RenderWindow(*view);
    EXPECT_EQ(PixelAt(hidden, wrong.left + s / 2, wrong.top + s / 2), kGreen);
}

TEST_F(BoardRenderTest, HighlightInvertsTheFourSquaresAndNothingElse) {
    game.PaintSquare(3, 3, 1);
    game.PaintSquare(4, 4, 3);
    const wxImage before = test::RenderWindow(*view);

    const wxPoint centre = Centre(3, 3);
    const PixelRect corner = GetSquareRect(view->GetLayout(), {4, 4});
    SendMouse(view, wxEVT_LEFT_DOWN, corner.left, corner.top);  // the corner of D4/E5
    ASSERT_TRUE(view->HasCapture());
    const wxImage lit = test::RenderWindow(*view);

    const PixelRect block = HintAreaRect(view->GetLayout(), BoardSquare{3, 3});
    EXPECT_EQ(block.Width(), 2 * view->GetLayout().squareSize);
    int differing = 0;
    for (int x = 0; x < lit.GetWidth(); ++x) {
        for (int y = 0; y < lit.GetHeight(); ++y) {
            const bool inside =
                x >= block.left && x < block.right && y >= block.top && y < block.bottom;
            const wxColour expected =
                inside ? Inverted(PixelAt(before, x, y)) : PixelAt(before, x, y);
            if (PixelAt(lit, x, y) != expected) {
                ++differing;
                ADD_FAILURE() << x << "," << y << (inside ? " inside" : " outside");
                ASSERT_LT(differing, 10);
            }
        }
    }
    EXPECT_EQ(PixelAt(lit, centre.x, centre.y), Inverted(kRed));

    SendMouse(view, wxEVT_LEFT_UP, corner.left, corner.top);
    const wxImage after = test::RenderWindow(*view);
    EXPECT_TRUE(memcmp(after.GetData(), before.GetData(),
                       static_cast<std::size_t>(after.GetWidth() * after.GetHeight() * 3)) == 0);
}

TEST_F(BoardRenderTest, SmallSquaresShowOnlyBevelsAndTooLowShowsNothing) {
    const int lineHeight = view->GetLayout().board.top;  // top margin
    // S = 6: no coloured area at all.
    view->SetSize(0, 0, kViewWidth, lineHeight + 8 * 6);
    Board red{};
    red.fill(1);
    PaintGuess(red);
    wxImage image = test::RenderWindow(*view);
    ASSERT_EQ(view->GetLayout().squareSize, 6);
    for (int x = 0; x < image.GetWidth(); ++x) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            ASSERT_NE(PixelAt(image, x, y), kRed) << x << "," << y;
        }
    }
    ExpectSquare(image, view->GetLayout(), 0, 0, kGrey);

    // Less than 8 pixels below the top margin: an empty view.
    view->SetSize(0, 0, kViewWidth, lineHeight + 7);
    image = test::RenderWindow(*view);
    EXPECT_EQ(view->GetLayout().squareSize, 0);
    for (int x = 0; x < image.GetWidth(); ++x) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            ASSERT_EQ(PixelAt(image, x, y), Background()) << x << "," << y;
        }
    }
    SendMouse(view, wxEVT_LEFT_DOWN, 50, lineHeight + 3);
    EXPECT_FALSE(view->HasCapture());
    const wxImage pressed = test::RenderWindow(*view);
    EXPECT_EQ(0, memcmp(pressed.GetData(), image.GetData(),
                        static_cast<std::size_t>(image.GetWidth() * image.GetHeight() * 3)));
}

}  // namespace
}  // namespace zonero::test
