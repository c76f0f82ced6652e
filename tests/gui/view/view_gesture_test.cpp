// The pointer gestures on the board, sent as events: hints with capture and highlight,
// painting with its tallies and clue flags, double-clicks, swapped buttons, the revealed
// state and New Game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <set>
#include <string>

#include "model/clue.h"
#include "store/settings_store.h"
#include "tests/gui/view/gui_fixture.h"
#include "tests/support/clue_building.h"

namespace zonero::test {
namespace {

// The toolkit's report that another window took the pointer during a gesture.
void LoseCapture(wxWindow* window) {
    wxMouseCaptureLostEvent lost(window->GetId());
    lost.SetEventObject(window);
    window->ProcessWindowEvent(lost);
}

class ViewGestureTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A secret board where each square's code is easy to predict.
        Board secret{};
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 8; ++j) {
                secret[SquareIndex(i, j)] = 1 + (i / 2 + j / 4) % 4;
            }
        }
        game.NewGame(secret);
    }

    std::string Entry(std::size_t k) { return ClueText(game.Clues().at(k)); }
    std::array<int, 4> Tallies() { return {Count(1), Count(2), Count(3), Count(4)}; }
};

TEST_F(ViewGestureTest, HintAtTheCentreAsksDE45) {
    const PixelRect& b = view->GetLayout().board;
    const int x = (b.left + b.right) / 2;
    const int y = (b.top + b.bottom) / 2;
    SendMouse(view, wxEVT_LEFT_DOWN, x, y);
    EXPECT_EQ(LitArea(), (BoardSquare{3, 3}));
    EXPECT_TRUE(view->HasCapture());
    EXPECT_EQ(List().GetItemCount(), 0u);

    SendMouse(view, wxEVT_LEFT_UP, x, y);
    EXPECT_FALSE(view->HasCapture());
    EXPECT_FALSE(LitArea());
    ASSERT_EQ(List().GetItemCount(), 1u);
    EXPECT_EQ(Entry(0), BuildClueText(game.Secret(), 3, 3));
    EXPECT_EQ(Entry(0).substr(0, 7), "DE45 : ");
    EXPECT_EQ(List().GetCaretRow(), 0);
}

TEST_F(ViewGestureTest, PressesAtTheBoardsEdges) {
    const BoardLayout& layout = view->GetLayout();
    const PixelRect& b = layout.board;
    // The board's first pixel column or row is not strictly inside it.
    SendMouse(view, wxEVT_LEFT_DOWN, b.left, b.top + 5);
    EXPECT_FALSE(view->HasCapture());
    SendMouse(view, wxEVT_LEFT_DOWN, b.left + 5, b.top);
    EXPECT_FALSE(view->HasCapture());
    SendMouse(view, wxEVT_LEFT_UP, b.left + 5, b.top + 5);
    EXPECT_EQ(List().GetItemCount(), 0u);

    Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, {b.left + 1, b.top + 1});
    Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, {b.right - 1, b.bottom - 1});
    ASSERT_EQ(List().GetItemCount(), 2u);
    EXPECT_EQ(Entry(0).substr(0, 4), "AB12");
    EXPECT_EQ(Entry(1).substr(0, 4), "GH78");
}

TEST_F(ViewGestureTest, DragTracksCornersAndAReleaseOffTheBoardAsksNothing) {
    const PixelRect& b = view->GetLayout().board;
    const int s = view->GetLayout().squareSize;
    SendMouse(view, wxEVT_LEFT_DOWN, b.left + 2, b.top + 2);
    EXPECT_EQ(LitArea(), (BoardSquare{0, 0}));
    for (int g = 1; g <= 7; ++g) {
        SendMouse(view, wxEVT_MOTION, b.left + g * s, b.top + g * s);
        EXPECT_EQ(LitArea(), (BoardSquare{g - 1, g - 1})) << g;
    }
    // Off the board and back: none, then the area again.
    SendMouse(view, wxEVT_MOTION, b.right + 10, b.top + 3 * s);
    EXPECT_FALSE(LitArea());
    SendMouse(view, wxEVT_MOTION, b.left + 2 * s, b.top + 5 * s);
    EXPECT_EQ(LitArea(), (BoardSquare{1, 4}));
    SendMouse(view, wxEVT_MOTION, b.right + 10, b.bottom + 10);
    SendMouse(view, wxEVT_LEFT_UP, b.right + 10, b.bottom + 10);
    EXPECT_EQ(List().GetItemCount(), 0u);
    EXPECT_FALSE(view->HasCapture());
    EXPECT_FALSE(LitArea());
}

TEST_F(ViewGestureTest, TheSameAreaTwiceKeepsOneEntry) {
    Hint(2, 4);
    Hint(0, 0);
    Hint(2, 4);
    ASSERT_EQ(List().GetItemCount(), 2u);
    EXPECT_EQ(Entry(0).substr(0, 4), "AB12");
    EXPECT_EQ(Entry(1).substr(0, 4), "CD56");
    EXPECT_EQ(List().GetCaretRow(), 1);
}

TEST_F(ViewGestureTest, LostCaptureEndsTheGestureWithoutAClue) {
    const wxPoint at = Centre(4, 4);
    const wxImage before = test::RenderWindow(*view);
    SendMouse(view, wxEVT_LEFT_DOWN, at.x, at.y);
    ASSERT_TRUE(view->HasCapture());
    ASSERT_TRUE(LitArea());
    LoseCapture(view);
    const wxImage after = test::RenderWindow(*view);  // no highlight left behind
    EXPECT_EQ(0, memcmp(before.GetData(), after.GetData(),
                        static_cast<std::size_t>(before.GetWidth() * before.GetHeight() * 3)));
    SendMouse(view, wxEVT_MOTION, at.x + 50, at.y);
    EXPECT_FALSE(LitArea());  // no tracking either
    SendMouse(view, wxEVT_LEFT_UP, at.x, at.y);
    EXPECT_EQ(List().GetItemCount(), 0u);
    EXPECT_FALSE(view->HasCapture());

    // The next gesture works as usual.
    Hint(1, 1);
    EXPECT_EQ(List().GetItemCount(), 1u);
}

TEST_F(ViewGestureTest, FiveClicksStepThroughTheColoursWithTheTallies) {
    using T = std::array<int, 4>;
    const T expected[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}};
    for (int click = 0; click < 5; ++click) {
        PaintClick(3, 6);
        EXPECT_EQ(game.Guess()[SquareIndex(3, 6)], (click + 1) % 5) << click;
        EXPECT_EQ(Tallies(), expected[click]) << click;
    }
}

TEST_F(ViewGestureTest, DragsCopyTheFirstSquaresColour) {
    for (int k = 0; k < 3; ++k) {
        PaintClick(1, 1);  // blue
    }
    PaintClick(5, 2);  // red
    ASSERT_EQ(Tallies(), (std::array<int, 4>{1, 0, 1, 0}));
    PaintDrag(1, 1, 5, 2);
    EXPECT_EQ(game.Guess()[SquareIndex(5, 2)], 3);
    EXPECT_EQ(game.Guess()[SquareIndex(1, 1)], 3);
    EXPECT_EQ(Tallies(), (std::array<int, 4>{0, 0, 2, 0}));
}

TEST_F(ViewGestureTest, PaintingRefreshesTheClueFlags) {
    // Area AB12 painted full, then one square cleared by dragging an unpainted square on it.
    for (const auto& [i, j] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        PaintClick(i, j);
    }
    Hint(0, 0);  // AB12, all painted
    Hint(0, 1);  // AB23, A3 and B3 unpainted
    ASSERT_EQ(List().GetItemCount(), 2u);
    EXPECT_EQ(RowInk(0), "dark");
    EXPECT_EQ(RowInk(1), "red");

    PaintDrag(5, 5, 1, 1);  // unpainted onto B2
    EXPECT_EQ(game.Guess()[SquareIndex(1, 1)], 0);
    EXPECT_EQ(RowInk(0), "red");
    EXPECT_EQ(Tallies(), (std::array<int, 4>{3, 0, 0, 0}));

    PaintClick(0, 2);
    PaintClick(1, 2);
    PaintClick(1, 1);
    EXPECT_EQ(RowInk(0), "dark");
    EXPECT_EQ(RowInk(1), "dark");
}

TEST_F(ViewGestureTest, PaintingReleasesOffTheBoardOrBeforeAnyPress) {
    const PixelRect& b = view->GetLayout().board;
    // No painting press on the board yet: a release on a square changes nothing.
    SendMouse(view, wxEVT_RIGHT_DOWN, 3, 3);
    const wxPoint c = Centre(2, 2);
    SendMouse(view, wxEVT_RIGHT_UP, c.x, c.y);
    EXPECT_EQ(game.Guess(), Board{});
    EXPECT_EQ(Tallies(), (std::array<int, 4>{0, 0, 0, 0}));

    // A release off the board changes nothing, even after a press on it.
    SendMouse(view, wxEVT_RIGHT_DOWN, c.x, c.y);
    SendMouse(view, wxEVT_RIGHT_UP, b.right + 5, c.y);
    SendMouse(view, wxEVT_RIGHT_UP, b.left, c.y);
    EXPECT_EQ(game.Guess(), Board{});

    // A press off the board keeps the square last pressed on it: stepping it again...
    PaintClick(2, 2);
    SendMouse(view, wxEVT_RIGHT_DOWN, b.right + 5, 5);
    SendMouse(view, wxEVT_RIGHT_UP, c.x, c.y);
    EXPECT_EQ(game.Guess()[SquareIndex(2, 2)], 2);
    // ...or copying it elsewhere.
    SendMouse(view, wxEVT_RIGHT_DOWN, b.right + 5, 5);
    const wxPoint d = Centre(6, 0);
    SendMouse(view, wxEVT_RIGHT_UP, d.x, d.y);
    EXPECT_EQ(game.Guess()[SquareIndex(6, 0)], 2);
    EXPECT_EQ(Tallies(), (std::array<int, 4>{0, 2, 0, 0}));
}

TEST_F(ViewGestureTest, DoubleClickPressesDoNothingButTheirReleasesCount) {
    const wxPoint c = Centre(4, 4);
    // Hint button: the second release asks nothing (and the press captured nothing).
    Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, c);
    SendMouse(view, wxEVT_LEFT_DCLICK, c.x, c.y);
    EXPECT_FALSE(view->HasCapture());
    Hint(0, 0);  // moves AB12 last...
    SendMouse(view, wxEVT_LEFT_DCLICK, c.x, c.y);
    SendMouse(view, wxEVT_LEFT_UP, c.x, c.y);  // ...and a double-click release adds nothing
    ASSERT_EQ(List().GetItemCount(), 2u);
    EXPECT_EQ(Entry(1).substr(0, 4), "AB12");

    // Painting button: the second release steps the square of the first press again.
    Click(wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, c);
    SendMouse(view, wxEVT_RIGHT_DCLICK, c.x, c.y);
    SendMouse(view, wxEVT_RIGHT_UP, c.x, c.y);
    EXPECT_EQ(game.Guess()[SquareIndex(4, 4)], 2);
    // ...or copies it onto the square now under the pointer, though that was double-clicked.
    const wxPoint other = Centre(0, 7);
    SendMouse(view, wxEVT_RIGHT_DOWN, c.x, c.y);
    SendMouse(view, wxEVT_RIGHT_UP, c.x, c.y);  // 3
    SendMouse(view, wxEVT_RIGHT_DCLICK, other.x, other.y);
    SendMouse(view, wxEVT_RIGHT_UP, other.x, other.y);
    EXPECT_EQ(game.Guess()[SquareIndex(0, 7)], 3);
}

TEST_F(ViewGestureTest, SwappedButtonsPaintWithLeftAndAskWithRight) {
    prefs.swapButtons = true;
    const wxPoint c = Centre(2, 2);
    Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, c);
    EXPECT_EQ(game.Guess()[SquareIndex(2, 2)], 1);
    EXPECT_EQ(List().GetItemCount(), 0u);
    SendMouse(view, wxEVT_RIGHT_DOWN, c.x, c.y);
    EXPECT_TRUE(view->HasCapture());
    SendMouse(view, wxEVT_RIGHT_UP, c.x, c.y);
    EXPECT_FALSE(view->HasCapture());
    EXPECT_EQ(List().GetItemCount(), 1u);
    EXPECT_EQ(game.Guess()[SquareIndex(2, 2)], 1);
}

TEST_F(ViewGestureTest, SubmittedBoardIgnoresThePointerUntilNewGame) {
    PaintClick(0, 0);
    Hint(3, 3);
    game.Submit(1000);
    const Board guess = game.Guess();
    const wxPoint c = Centre(4, 4);
    for (const auto type :
         {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
        SendMouse(view, type, c.x, c.y);
    }
    EXPECT_FALSE(view->HasCapture());
    EXPECT_EQ(game.Guess(), guess);
    EXPECT_EQ(List().GetItemCount(), 1u);
    EXPECT_EQ(Count(1), 1);

    Board next{};
    next.fill(2);
    game.NewGame(next);
    EXPECT_FALSE(game.IsSubmitted());
    EXPECT_EQ(List().GetItemCount(), 0u);
    EXPECT_EQ(Tallies(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(game.Guess(), Board{});
    // Input works again.
    PaintClick(0, 0);
    EXPECT_EQ(Count(1), 1);
}

TEST_F(ViewGestureTest, NoPointIsOnTheBoardBeforeTheViewHasASize) {
    auto* fresh = new BoardView(frame, game, prefs);
    EXPECT_LE(fresh->GetLayout().squareSize, 0);
    SendMouse(fresh, wxEVT_LEFT_DOWN, 200, 200);
    EXPECT_FALSE(fresh->HasCapture());
    SendMouse(fresh, wxEVT_RIGHT_DOWN, 200, 200);
    SendMouse(fresh, wxEVT_RIGHT_UP, 200, 200);
    EXPECT_EQ(game.Guess(), Board{});
    // A size is all it takes: the board is laid out at once, before any paint.
    fresh->SetSize(0, 0, kViewWidth, kViewHeight);
    EXPECT_EQ(fresh->GetLayout(), view->GetLayout());
    EXPECT_GT(fresh->GetLayout().squareSize, 0);
    fresh->Destroy();
}

// After any sequence of gestures the tallies count the guess, every clue's flag matches
// the guess and the list holds one entry per area.
TEST_F(ViewGestureTest, RandomGesturesKeepTalliesAndFlagsInStep) {
    std::mt19937 random(20240611);
    const PixelRect& b = view->GetLayout().board;
    std::uniform_int_distribution<int> xs(b.left - 20, b.right + 20);
    std::uniform_int_distribution<int> ys(b.top - 20, b.bottom + 20);
    const wxEventType types[] = {wxEVT_LEFT_DOWN,    wxEVT_LEFT_UP,  wxEVT_RIGHT_DOWN,
                                 wxEVT_RIGHT_UP,     wxEVT_MOTION,   wxEVT_LEFT_DCLICK,
                                 wxEVT_RIGHT_DCLICK, wxEVT_RIGHT_UP, wxEVT_RIGHT_UP};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(types) - 1);
    for (int step = 0; step < 3000; ++step) {
        SendMouse(view, types[pick(random)], xs(random), ys(random));
        if (step % 100 == 99) {
            std::array<int, 4> counted{};
            for (const ColourCode code : game.Guess()) {
                ASSERT_TRUE(code >= 0 && code <= 4);
                if (code > 0) {
                    ++counted[static_cast<std::size_t>(code - 1)];
                }
            }
            ASSERT_EQ(Tallies(), counted) << step;
            std::set<std::string> keys;
            for (std::size_t k = 0; k < List().GetItemCount(); ++k) {
                const std::string entry = ClueText(game.Clues().at(k));
                const AreaCorner area = ParseAreaName(entry.substr(0, 4)).value();
                ASSERT_EQ(entry, BuildClueText(game.Secret(), area.column, area.row)) << step;
                ASSERT_EQ(RowInk(k), UnpaintedFlag(game.Guess(), area.column, area.row) == '1'
                                         ? "red"
                                         : "dark")
                    << step;
                keys.insert(entry);
            }
            ASSERT_EQ(keys.size(), List().GetItemCount());
        }
    }
    EXPECT_GT(List().GetItemCount(), 3u);
    if (view->HasCapture()) {
        SendMouse(view, wxEVT_LEFT_UP, 0, 0);
        SendMouse(view, wxEVT_RIGHT_UP, 0, 0);
    }
}

}  // namespace
}  // namespace zonero::test
