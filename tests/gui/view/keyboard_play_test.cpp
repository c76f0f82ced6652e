// Keyboard play on the board, sent as key events: the cursor, painting, hints, the
// revealed state, and that the cursor stays out of sight for mouse players.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "tests/gui/view/gui_fixture.h"
#include "tests/support/clue_building.h"
#include "view/board_keys.h"

namespace zonero::test {
namespace {

// Runs every test on a fresh game whose secret is set in SetUp, with the keyboard cursor starting
// on square (0, 0), so no test needs to move it there first.
class KeyboardPlayTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Board secret{};
        // Indices 0 to 15 get code 1, 16 to 31 code 2, 32 to 47 code 3 and 48 to 63 code 4, so
        // every code appears on the secret.
        for (int k = 0; k < 64; ++k) {
            secret[static_cast<std::size_t>(k)] = 1 + (k / 16);
        }
        game.NewGame(secret);
    }

    // Sends the event straight through the view's own handlers, so the view does not need focus;
    // only the Ctrl and Shift bits of the modifiers are read.
    void Key(int keyCode, int modifiers = wxMOD_NONE) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = keyCode;
        event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
    }

    ColourCode Guess(int i, int j) const { return game.Guess()[SquareIndex(i, j)]; }
    // The cursor's frame on square (i, j): black outside, white inside.
    bool CursorDrawnAt(int i, int j) {
        // Renders the window afresh on each call, so the result reflects the state after the last
        // event sent.
        const wxImage image = test::RenderWindow(*view);
        const PixelRect square = GetSquareRect(view->GetLayout(), {i, j});
        const int y = Centre(i, j).y;
        return PixelAt(image, square.left + 4, y) == *wxBLACK &&
               PixelAt(image, square.left + 6, y) == *wxWHITE;
    }
    // Element k holds the fixture's count for code k + 1; code 0, an unpainted square, is not
    // counted.
    std::array<int, 4> Tallies() { return {Count(1), Count(2), Count(3), Count(4)}; }
};

TEST(BoardKeysTest, CursorMovesAndStaysOnTheBoard) {
    struct Case {
        BoardSquare from;
        int key;
        BoardSquare to;
    };
    const Case cases[] = {
        {{0, 0}, WXK_RIGHT, {1, 0}},       {{0, 0}, WXK_LEFT, {0, 0}},
        {{0, 0}, WXK_UP, {0, 0}},          {{7, 7}, WXK_DOWN, {7, 7}},
        {{7, 7}, WXK_RIGHT, {7, 7}},       {{3, 4}, WXK_HOME, {0, 4}},
        {{3, 4}, WXK_END, {7, 4}},         {{3, 4}, WXK_PAGEUP, {3, 0}},
        {{3, 4}, WXK_PAGEDOWN, {3, 7}},    {{3, 4}, WXK_UP, {3, 3}},
        {{3, 4}, WXK_NUMPAD_LEFT, {2, 4}},
    };
    for (const Case& c : cases) {
        // The false argument is the case without Ctrl; with true, digits and H give None instead.
        const BoardKey key = BoardKeyOf(c.key, false);
        ASSERT_EQ(key.action, BoardKeyAction::MoveCursor) << c.key;
        // Moves clamp at the edges: from (7, 7) Down and Right both stay put, while Home/End reach
        // column 0/7 and PageUp/PageDown reach row 0/7 of the same line.
        EXPECT_EQ(MoveBoardCursor(c.from, key), c.to) << c.key;
    }
}

TEST(BoardKeysTest, CommonKeysNeverAskAHintOrPassToAButton) {
    // The Enter keys map to Ignore, not None, so they neither act on the board nor count among the
    // keys left to focus moves and accelerators.
    EXPECT_EQ(BoardKeyOf(WXK_RETURN, false).action, BoardKeyAction::Ignore);
    EXPECT_EQ(BoardKeyOf(WXK_NUMPAD_ENTER, false).action, BoardKeyAction::Ignore);
    EXPECT_EQ(BoardKeyOf(WXK_SPACE, false).action, BoardKeyAction::Step);
    EXPECT_EQ(BoardKeyOf('H', false).action, BoardKeyAction::Hint);
    // Tab moves the focus, Ctrl+N and the like stay accelerators.
    EXPECT_EQ(BoardKeyOf(WXK_TAB, false).action, BoardKeyAction::None);
    EXPECT_EQ(BoardKeyOf('1', true).action, BoardKeyAction::None);
    EXPECT_EQ(BoardKeyOf('H', true).action, BoardKeyAction::None);
}

TEST(BoardKeysTest, HintAreaIsClampedToTheBoard) {
    EXPECT_EQ(HintCornerAt({0, 0}), (BoardSquare{0, 0}));
    // The corner is pulled back so the 2 by 2 area fits: column 7 becomes 6, and the row is kept.
    EXPECT_EQ(HintCornerAt({7, 3}), (BoardSquare{6, 3}));
    EXPECT_EQ(HintCornerAt({2, 7}), (BoardSquare{2, 6}));
    EXPECT_EQ(HintCornerAt({7, 7}), (BoardSquare{6, 6}));
}

TEST_F(KeyboardPlayTest, DigitsPaintTheCursorSquareAndTheTalliesFollow) {
    struct Step {
        int key;
        ColourCode expected;
        std::array<int, 4> tallies;
        int modifiers = wxMOD_NONE;
    };
    // Only square (0, 0) is ever painted, so exactly one tally is 1 whenever the guess there is
    // non-zero; Space steps 0 to 1 to 2, while '0', Delete, Backspace and Shift+Delete all clear.
    const Step steps[] = {
        {'1', 1, {1, 0, 0, 0}},         {'2', 2, {0, 1, 0, 0}},
        {WXK_NUMPAD3, 3, {0, 0, 1, 0}}, {'4', 4, {0, 0, 0, 1}},
        {'0', 0, {0, 0, 0, 0}},         {WXK_SPACE, 1, {1, 0, 0, 0}},
        {WXK_SPACE, 2, {0, 1, 0, 0}},   {WXK_DELETE, 0, {0, 0, 0, 0}},
        {'3', 3, {0, 0, 1, 0}},         {WXK_BACK, 0, {0, 0, 0, 0}},
        {'1', 1, {1, 0, 0, 0}},         {WXK_DELETE, 0, {0, 0, 0, 0}, wxMOD_SHIFT},
    };
    for (const Step& s : steps) {
        Key(s.key, s.modifiers);
        EXPECT_EQ(Guess(0, 0), s.expected) << s.key;
        EXPECT_EQ(Tallies(), s.tallies) << s.key;
    }
    EXPECT_TRUE(CursorDrawnAt(0, 0));
}

TEST_F(KeyboardPlayTest, HintAtTheCursorMergesAsAMouseHint) {
    // End then PageDown put the cursor on (7, 7), and the hint corner is clamped to (6, 6), the
    // area named GH78.
    Key(WXK_END);
    Key(WXK_PAGEDOWN);
    Key('h');
    ASSERT_EQ(List().GetItemCount(), 1u);
    EXPECT_EQ(ClueText(game.Clues().at(0)), BuildClueText(game.Secret(), 6, 6));
    EXPECT_EQ(ClueText(game.Clues().at(0)).substr(0, 4), "GH78");
    // Asked again, the area keeps one row; a mouse hint on the same area too.
    Key('H');
    Hint(6, 6);
    EXPECT_EQ(List().GetItemCount(), 1u);
    // The row's red follows key painting.
    EXPECT_EQ(RowInk(0), "red");
    // For each square of the area, Home and PageUp reset the cursor to (0, 0), then it moves right
    // by the column and down by the row before '4' paints it; once all four are painted the row
    // turns dark.
    for (const BoardSquare at :
         {BoardSquare{6, 6}, BoardSquare{6, 7}, BoardSquare{7, 6}, BoardSquare{7, 7}}) {
        Key(WXK_HOME);
        Key(WXK_PAGEUP);
        for (int k = 0; k < at.column; ++k) {
            Key(WXK_RIGHT);
        }
        for (int k = 0; k < at.row; ++k) {
            Key(WXK_DOWN);
        }
        Key('4');
    }
    EXPECT_EQ(RowInk(0), "dark");
}

TEST_F(KeyboardPlayTest, SubmittedBoardTakesNoKey) {
    Key('2');
    game.Submit(1000);
    // None of these keys may change the guess or add a clue once the game is submitted.
    for (const int key : {int{'1'}, int{'0'}, int{WXK_SPACE}, int{WXK_DELETE}, int{'H'}}) {
        Key(key);
    }
    EXPECT_EQ(Guess(0, 0), 2);
    EXPECT_EQ(List().GetItemCount(), 0u);
    EXPECT_EQ(Tallies(), (std::array<int, 4>{0, 1, 0, 0}));
}

TEST_F(KeyboardPlayTest, CursorShowsOnlyAfterAKeyAndHidesOnTheMouse) {
    const wxImage untouched = test::RenderWindow(*view);
    EXPECT_FALSE(CursorDrawnAt(0, 0));
    Key(WXK_RIGHT);
    const wxImage withCursor = test::RenderWindow(*view);
    const wxPoint centre = Centre(1, 0);
    const PixelRect square = GetSquareRect(view->GetLayout(), {1, 0});
    // The frame's black outside and white inside, on the unpainted grey.
    EXPECT_EQ(PixelAt(withCursor, square.left + 4, centre.y), *wxBLACK);
    EXPECT_EQ(PixelAt(withCursor, square.left + 6, centre.y), *wxWHITE);
    // The centre pixel is unchanged, so the frame only touches the square's edge.
    EXPECT_EQ(PixelAt(withCursor, centre.x, centre.y), PixelAt(untouched, centre.x, centre.y));

    // A press of either button moves the cursor to its square and hides it: the board
    // looks as it did before any key.
    Hint(4, 2);
    const wxImage afterMouse = test::RenderWindow(*view);
    // The data is RGB without alpha, three bytes per pixel.
    const std::size_t bytes = static_cast<std::size_t>(untouched.GetWidth()) *
                              static_cast<std::size_t>(untouched.GetHeight()) * 3;
    EXPECT_EQ(0, std::memcmp(afterMouse.GetData(), untouched.GetData(), bytes));
    // The next key acts on the pressed square.
    Key('4');
    EXPECT_EQ(Guess(5, 3), 4);
    EXPECT_TRUE(CursorDrawnAt(5, 3));
    // A painting click steps (2, 6) to 1 and hides the cursor, yet the next key still acts on that
    // square and sets 3.
    PaintClick(2, 6);
    EXPECT_FALSE(CursorDrawnAt(5, 3));
    EXPECT_FALSE(CursorDrawnAt(2, 6));
    Key('3');
    EXPECT_EQ(Guess(2, 6), 3);
}

}  // namespace
}  // namespace zonero::test
