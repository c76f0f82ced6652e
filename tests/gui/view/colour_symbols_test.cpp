// The colour symbols: their shapes and sizes, and where they show: on the painted squares
// and discs of the board, on the squares of a graphical clue row and on the tallies'
// swatches, and nowhere while the setting is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "drawing/colour_codes.h"
#include "drawing/colour_symbols.h"
#include "panel/colour_tally.h"
#include "tests/gui/view/gui_fixture.h"

namespace zonero::test {
namespace {

const wxColour kBlack(0, 0, 0);
const wxColour kWhite(255, 255, 255);

// A symbol's pixels, row by row, '#' for ink and '.' for the rest.
using Mask = std::string;

// The symbol of `code` alone, in a field `width` x `height` of its colour.
Mask SymbolMask(int width, int height, ColourCode code) {
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(ColourOfCode(code)));
        dc.Clear();
        DrawColourSymbol(dc, 0, 0, width, height, code, kBlack);
    }
    const wxImage image = bitmap.ConvertToImage();
    Mask mask;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            mask += PixelAt(image, x, y) == kBlack ? '#' : '.';
        }
        mask += '\n';
    }
    return mask;
}

// Where `after` differs from `before` inside the rectangle, with a failure for any
// changed pixel that is not `ink` when one is given.
Mask ChangedPixels(const wxImage& before, const wxImage& after, const wxRect& r,
                   std::optional<wxColour> ink = std::nullopt) {
    Mask mask;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            const bool changed = PixelAt(before, x, y) != PixelAt(after, x, y);
            if (changed && ink.has_value()) {
                EXPECT_EQ(PixelAt(after, x, y), *ink) << x << "," << y;
            }
            mask += changed ? '#' : '.';
        }
        mask += '\n';
    }
    return mask;
}

// The ink's bounding box within a square mask of side `side`.
wxRect InkBox(const Mask& mask, int side) {
    wxRect box;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (mask[static_cast<std::size_t>(y * (side + 1) + x)] == '#') {
                box.Union(wxRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

int CountInk(const Mask& mask) {
    return static_cast<int>(std::count(mask.begin(), mask.end(), '#'));
}

bool InkAt(const Mask& mask, int side, int x, int y) {
    return mask[static_cast<std::size_t>(y * (side + 1) + x)] == '#';
}

TEST(ColourSymbols, FourDistinctShapesAboutHalfTheFieldNeverSolid) {
    for (const int side : {7, 10, 11, 12, 19, 30, 37, 61}) {
        SCOPED_TRACE(testing::Message() << "field " << side);
        // The upright cross spans the symbol's whole square.
        const wxRect box = InkBox(SymbolMask(side, side, 2), side);
        ASSERT_FALSE(box.IsEmpty());
        // Centred (to half a pixel), clear of the field's edge, about half its side.
        EXPECT_EQ(box.width, box.height);
        EXPECT_NEAR(box.x + box.width / 2.0, side / 2.0, 0.5);
        EXPECT_NEAR(box.y + box.height / 2.0, side / 2.0, 0.5);
        EXPECT_GE(box.x, 2);
        EXPECT_GE(box.width, side * 2 / 5);
        EXPECT_LE(box.width, side * 3 / 5 + 1);
        const int l = box.x;
        const int t = box.y;
        const int r = box.GetRight();
        const int b = box.GetBottom();
        const int mx = box.x + box.width / 2;
        const int my = box.y + box.height / 2;
        Mask masks[4];
        for (ColourCode code = 1; code <= 4; ++code) {
            SCOPED_TRACE(testing::Message() << "code " << code);
            const Mask mask = SymbolMask(side, side, code);
            masks[code - 1] = mask;
            const wxRect ink = InkBox(mask, side);
            EXPECT_TRUE(box.Contains(ink)) << mask;
            // Strokes, not a blob: a solid shape could pass for a disc.
            EXPECT_LE(CountInk(mask) * 10, box.width * box.height * 6) << mask;
            // Each shape by the pixels that tell it from the others: the ends of the middle
            // row and column of the symbol's square, and its corners.
            const bool lying = InkAt(mask, side, l, my) && InkAt(mask, side, r, my);
            const bool standing = InkAt(mask, side, mx, t) && InkAt(mask, side, mx, b);
            const bool corners = InkAt(mask, side, l, t) && InkAt(mask, side, r, t) &&
                                 InkAt(mask, side, l, b) && InkAt(mask, side, r, b);
            EXPECT_TRUE(InkAt(mask, side, mx, my)) << mask;
            EXPECT_EQ(lying, code == 1 || code == 2) << mask;
            EXPECT_EQ(standing, code == 2 || code == 4) << mask;
            EXPECT_EQ(corners, code == 3) << mask;
        }
        // Strokes thicken as the symbol grows.
        const int stroke = InkBox(masks[0], side).height;
        EXPECT_EQ(stroke, InkBox(masks[3], side).width);
        EXPECT_EQ(stroke, side >= 30 ? 3 + (side >= 61 ? 2 : 0) : 1);
    }
}

TEST(ColourSymbols, NoneInATinyFieldOrForNoColour) {
    const Mask empty7 = SymbolMask(7, 7, 0);
    EXPECT_EQ(empty7.find('#'), Mask::npos);
    EXPECT_EQ(SymbolMask(7, 7, 5).find('#'), Mask::npos);
    for (ColourCode code = 1; code <= 4; ++code) {
        EXPECT_EQ(SymbolMask(6, 6, code).find('#'), Mask::npos) << code;
        EXPECT_EQ(SymbolMask(40, 6, code).find('#'), Mask::npos) << code;
        EXPECT_NE(SymbolMask(7, 7, code).find('#'), Mask::npos) << code;
    }
}

TEST(ColourSymbols, InkIsBlackOrWhiteWhicheverStandsOut) {
    const struct {
        wxColour colour;
        wxColour ink;
    } cases[] = {
        {{255, 0, 0}, kBlack},
        {{0, 255, 0}, kBlack},
        {{0, 0, 255}, kWhite},
        {{255, 255, 255}, kBlack},
        {{192, 192, 192}, kBlack},
        {{0, 0, 0}, kWhite},
        // The highlight's inverted colours: cyan, magenta, yellow.
        {{0, 255, 255}, kBlack},
        {{255, 0, 255}, kBlack},
        {{255, 255, 0}, kBlack},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SymbolInk(c.colour), c.ink) << c.colour.GetAsString().utf8_string();
    }
}

class BoardSymbolsTest : public GuiFixture {
protected:
    static wxRect ColourArea(const PixelRect& square) {
        return {square.left + 4, square.top + 4, square.Width() - 7, square.Height() - 7};
    }

    wxRect ColourArea(int i, int j) const {
        return ColourArea(GetSquareRect(view->GetLayout(), {i, j}));
    }

    static Mask Expected(const wxRect& field, ColourCode code) {
        return SymbolMask(field.width, field.height, code);
    }

    wxImage Render(bool symbols) {
        prefs.colourSymbols = symbols;
        return test::RenderWindow(*view);
    }
};

TEST_F(BoardSymbolsTest, PaintedSquaresCarryTheirColoursSymbolOnlyWithTheSetting) {
    // Two squares of each colour, the rest unpainted.
    const struct {
        int i;
        int j;
        ColourCode code;
    } painted[] = {{0, 0, 1}, {5, 6, 1}, {1, 0, 2}, {7, 7, 2},
                   {2, 3, 3}, {6, 1, 3}, {3, 3, 4}, {4, 5, 4}};
    for (const auto& p : painted) {
        game.PaintSquare(p.i, p.j, p.code);
    }
    const wxImage off = Render(false);
    const wxImage on = Render(true);
    ASSERT_FALSE(test::SameImage(off, on));
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            SCOPED_TRACE(testing::Message() << "square " << i << "," << j);
            const ColourCode code = game.Guess()[SquareIndex(i, j)];
            const PixelRect square = GetSquareRect(view->GetLayout(), {i, j});
            const wxRect whole(square.left, square.top, square.Width(), square.Height());
            if (code == 0) {
                EXPECT_EQ(CountInk(ChangedPixels(off, on, whole)), 0);
                continue;
            }
            // Only the symbol changes, in the colour area, in the ink for its colour.
            const wxRect area = ColourArea(i, j);
            EXPECT_EQ(ChangedPixels(off, on, area, SymbolInk(ColourOfCode(code))),
                      Expected(area, code));
            EXPECT_EQ(CountInk(ChangedPixels(off, on, whole)), CountInk(Expected(area, code)));
        }
    }
    // Off again: the board exactly as before, pixel for pixel.
    EXPECT_TRUE(test::SameImage(Render(false), off));
}

TEST_F(BoardSymbolsTest, SymbolsGrowWithTheSquares) {
    game.PaintSquare(2, 2, 3);
    const wxRect large = ColourArea(2, 2);
    view->SetSize(0, 0, kViewWidth, kViewHeight / 2);
    const wxImage off = Render(false);
    const wxImage on = Render(true);
    const wxRect small = ColourArea(2, 2);
    ASSERT_LT(small.width, large.width);
    const Mask mask = ChangedPixels(off, on, small, kWhite);
    EXPECT_EQ(mask, Expected(small, 3));
    EXPECT_LT(InkBox(mask, small.width).width, InkBox(Expected(large, 3), large.width).width);
}

// The aid's mark on a square whose colour no board allows is a cross, and so is blue's
// symbol: beside the symbols the mark is a block in the colour area's top right corner,
// clear of the symbol, which stays whole.
TEST_F(BoardSymbolsTest, RuledOutMarkStandsBesideTheSymbol) {
    SquareColours ruledOut{};
    for (ColourCode code = 1; code <= 4; ++code) {
        game.PaintSquare(code - 1, 0, code);
        ruledOut[SquareIndex(code - 1, 0)] = static_cast<std::uint8_t>(1u << (code - 1));
    }
    const wxImage unmarked = Render(true);
    view->SetRuledOut(ruledOut);
    const wxImage marked = Render(true);
    for (ColourCode code = 1; code <= 4; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const wxRect area = ColourArea(code - 1, 0);
        const Mask mark = ChangedPixels(unmarked, marked, area, SymbolInk(ColourOfCode(code)));
        const wxRect box = InkBox(mark, area.width);
        ASSERT_FALSE(box.IsEmpty());
        EXPECT_EQ(CountInk(mark), box.width * box.height);  // a solid block
        EXPECT_GE(box.x, area.width * 3 / 4);
        EXPECT_LE(box.GetBottom(), area.height / 4);
        // None of it where the symbol is.
        const Mask symbol = Expected(area, code);
        for (std::size_t k = 0; k < mark.size(); ++k) {
            EXPECT_FALSE(mark[k] == '#' && symbol[k] == '#') << k;
        }
    }
    // Without the symbols the mark is the cross in the middle, as before.
    prefs.colourSymbols = false;
    const wxImage plainMarked = test::RenderWindow(*view);
    view->SetRuledOut({});
    const wxImage plain = test::RenderWindow(*view);
    const wxRect area = ColourArea(0, 0);
    const wxRect cross = InkBox(ChangedPixels(plain, plainMarked, area), area.width);
    EXPECT_NEAR(cross.x + cross.width / 2.0, area.width / 2.0, 1.0);
    EXPECT_NEAR(cross.y + cross.height / 2.0, area.height / 2.0, 1.0);
}

// After a wrong submission a disc stays on each wrong square; its symbol names the
// disc's colour, and the painted colour still shows in the colour area's corners.
TEST_F(BoardSymbolsTest, RevealedSquaresKeepTheirDiscsWithTheDiscsSymbol) {
    Board secret{};
    secret.fill(1);
    secret[SquareIndex(2, 2)] = 3;
    secret[SquareIndex(4, 1)] = 4;
    Board guess{};
    guess.fill(1);
    guess[SquareIndex(2, 2)] = 2;  // green where blue belongs
    guess[SquareIndex(4, 1)] = 0;  // unpainted where white belongs
    game.NewGame(secret);
    PaintGuess(guess);
    game.Submit(1000);
    const wxImage off = Render(false);
    const wxImage on = Render(true);

    const wxRect wrong = ColourArea(2, 2);
    EXPECT_EQ(ChangedPixels(off, on, wrong, kWhite), Expected(wrong, 3));
    const wxRect unpainted = ColourArea(4, 1);
    EXPECT_EQ(ChangedPixels(off, on, unpainted, kBlack), Expected(unpainted, 4));
    // The disc itself: its colour between the symbol and its outline, its dark outline
    // on the middle row, and the painted colour in the corners.
    const int my = wrong.y + wrong.height / 2;
    EXPECT_EQ(PixelAt(on, wrong.x + wrong.width / 2, wrong.y + 3), wxColour(0, 0, 255));
    int darkest = 255 * 3;
    for (int x = wrong.x; x < wrong.x + 4; ++x) {
        const wxColour c = PixelAt(on, x, my);
        darkest = std::min(darkest, c.Red() + c.Green() + c.Blue());
    }
    EXPECT_LT(darkest, 160);
    EXPECT_EQ(PixelAt(on, wrong.x, wrong.y), wxColour(0, 255, 0));
    EXPECT_EQ(PixelAt(on, wrong.GetRight(), wrong.GetBottom()), wxColour(0, 255, 0));
    // A right square keeps its own symbol.
    const wxRect right = ColourArea(0, 0);
    EXPECT_EQ(ChangedPixels(off, on, right, kBlack), Expected(right, 1));
}

TEST_F(BoardSymbolsTest, HighlightStillInvertsExactly) {
    prefs.colourSymbols = true;
    game.PaintSquare(3, 3, 1);
    game.PaintSquare(4, 3, 2);
    game.PaintSquare(3, 4, 3);
    game.PaintSquare(4, 4, 4);
    const wxImage before = test::RenderWindow(*view);
    const PixelRect corner = GetSquareRect(view->GetLayout(), {4, 4});
    SendMouse(view, wxEVT_LEFT_DOWN, corner.left, corner.top);  // the corner of D4/E5
    const wxImage lit = test::RenderWindow(*view);
    SendMouse(view, wxEVT_LEFT_UP, corner.left, corner.top);
    const PixelRect block = HintAreaRect(view->GetLayout(), BoardSquare{3, 3});
    int differing = 0;
    for (int x = block.left; x < block.right; ++x) {
        for (int y = block.top; y < block.bottom; ++y) {
            const wxColour b = PixelAt(before, x, y);
            const wxColour inverted(static_cast<unsigned char>(255 - b.Red()),
                                    static_cast<unsigned char>(255 - b.Green()),
                                    static_cast<unsigned char>(255 - b.Blue()));
            if (PixelAt(lit, x, y) != inverted) {
                ++differing;
                ADD_FAILURE() << x << "," << y;
                ASSERT_LT(differing, 10);
            }
        }
    }
}

class ClueSymbolsTest : public BoardSymbolsTest {
protected:
    // A row drawn as a paint draws it, with or without the symbols.
    wxImage DrawRow(std::size_t n, bool symbols) {
        prefs.colourSymbols = symbols;
        return DrawListRow(n);
    }
};

TEST_F(ClueSymbolsTest, GraphicalRowsCarryASymbolInEachSquareTextRowsNone) {
    // Area AB12 holds all four colours.
    Board secret{};
    secret.fill(3);
    secret[SquareIndex(0, 0)] = 1;
    secret[SquareIndex(0, 1)] = 2;
    secret[SquareIndex(1, 1)] = 4;
    game.NewGame(secret);
    game.AskHint(0, 0);
    ASSERT_EQ(ClueText(game.Clues().at(0)), "AB12 : 1234");

    prefs.textMode = false;
    const wxImage off = DrawRow(0, false);
    const wxImage on = DrawRow(0, true);
    const int side = off.GetHeight() - 4;
    ASSERT_GE(side - 2, 7) << "a row too low for symbols";
    wxClientDC measure(&List());
    measure.SetFont(List().GetFont());
    const int label = measure.GetTextExtent("MMMM").x + measure.GetTextExtent("0").x;
    int symbolPixels = 0;
    for (ColourCode code = 1; code <= 4; ++code) {
        SCOPED_TRACE(code);
        // Inside the square's outline, where its colour shows.
        const wxRect inside(2 + label + (code - 1) * side + 1, 3, side - 2, side - 2);
        ASSERT_EQ(PixelAt(off, inside.x, inside.y), ColourOfCode(code));
        const Mask mask = ChangedPixels(off, on, inside, SymbolInk(ColourOfCode(code)));
        EXPECT_EQ(mask, Expected(inside, code));
        symbolPixels += CountInk(mask);
    }
    // Nothing else of the row changes: label, outlines, margins.
    EXPECT_EQ(CountInk(ChangedPixels(off, on, wxRect(0, 0, off.GetWidth(), off.GetHeight()))),
              symbolPixels);

    // Text mode draws the same with the setting on or off.
    prefs.textMode = true;
    EXPECT_TRUE(test::SameImage(DrawRow(0, false), DrawRow(0, true)));
}

// Each tally's swatch carries its colour's symbol inside the outline; the count beside
// it stays as it is.
TEST_F(BoardSymbolsTest, TalliesCarryTheirColoursSymbolOnlyWithTheSetting) {
    game.PaintSquare(0, 0, 2);
    for (ColourCode code = 1; code <= 4; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        ColourTally& tally = panel->Tally(code);
        prefs.colourSymbols = false;
        const wxImage off = test::RenderWindow(tally);
        prefs.colourSymbols = true;
        const wxImage on = test::RenderWindow(tally);
        const int side = tally.GetClientSize().y;
        const wxRect inside(1, 1, side - 2, side - 2);
        ASSERT_GE(inside.width, 7) << "a tally too low for symbols";
        ASSERT_EQ(PixelAt(off, inside.x, inside.y), ColourOfCode(code));
        const Mask mask = ChangedPixels(off, on, inside, SymbolInk(ColourOfCode(code)));
        EXPECT_EQ(mask, Expected(inside, code));
        const wxRect whole(0, 0, off.GetWidth(), off.GetHeight());
        EXPECT_EQ(CountInk(ChangedPixels(off, on, whole)), CountInk(mask));
        prefs.colourSymbols = false;
        EXPECT_TRUE(test::SameImage(test::RenderWindow(tally), off));
    }
}

}  // namespace
}  // namespace zonero::test
