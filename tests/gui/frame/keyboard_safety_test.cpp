// Keys that must never end a game or wipe the table, pressed through the X server.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include "dialogs/high_score_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/settings_dialog.h"
#include "panel/clue_panel.h"
#include "res/resource_ids.h"
#include "store/high_score_table.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/real_keys.h"
#include "view/board_view.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PumpEvents;
using test::PumpUntil;
using test::RealKeys;

// The window is shown with the board holding the focus, so RealKeys presses go through the whole
// window as typed keys do.
class KeyboardSafetyTest : public test::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ShowWithTheBoardFocused();
    }
};

TEST_F(KeyboardSafetyTest, TheBoardHasTheFocusAtStart) {
    EXPECT_EQ(wxWindow::FindFocus(), &frame->GetView());
}

TEST_F(KeyboardSafetyTest, EnterAndSpaceNeverSubmit) {
    RealKeys keys(frame->GetView());
    for (const int key : {WXK_RETURN, WXK_SPACE, WXK_NUMPAD_ENTER}) {
        keys.Press(key);
        EXPECT_FALSE(game.IsSubmitted()) << key;
    }
    // After a hint and a painted square, as after a click elsewhere on the board.
    const BoardLayout& layout = frame->GetView().GetLayout();
    // Half a square past one square from the board's corner is the centre of the square in column
    // 1, row 1: with 40-pixel squares, 60 pixels right of board.left.
    const int x = layout.board.left + 3 * layout.squareSize / 2;
    const int y = layout.board.top + 3 * layout.squareSize / 2;
    // Both buttons' presses and releases are sent straight to the view. The focus check below then
    // shows that clicking the board keeps the keyboard there.
    for (const wxEventType type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition({x, y});
        event.SetEventObject(&frame->GetView());
        frame->GetView().ProcessWindowEvent(event);
    }
    EXPECT_EQ(wxWindow::FindFocus(), &frame->GetView());
    for (const int key : {WXK_RETURN, WXK_SPACE}) {
        keys.Press(key);
        EXPECT_FALSE(game.IsSubmitted()) << key;
    }
}

TEST_F(KeyboardSafetyTest, TabReachesSubmitWhoseEnterSubmits) {
    RealKeys keys(frame->GetView());
    wxWindow* submit = frame->GetPanel().FindWindow(res::IDC_SUBMIT_GUESS);
    // Tab is pressed at most six times and stops once Submit has the focus; if six are not enough,
    // the assertion fails.
    for (int presses = 0; presses < 6 && wxWindow::FindFocus() != submit; ++presses) {
        keys.Press(WXK_TAB);
    }
    ASSERT_EQ(wxWindow::FindFocus(), submit);
    keys.Press(WXK_RETURN);
    // The submission follows the key through the event queue, so the test pumps until it appears
    // or the wait runs out.
    EXPECT_TRUE(PumpUntil([&] { return game.IsSubmitted(); }, 1000));
}

TEST_F(KeyboardSafetyTest, AGameIsWonFromTheKeyboardAlone) {
    // The hook answers OK without showing the Good Job dialog, so the offered name is entered
    // unchanged.
    ScopedModalHook answer([](wxDialog&) { return wxID_OK; });
    RealKeys keys(frame->GetView());
    // One hint is asked, so the score checked below is 1.
    keys.Press('h');
    // Row by row, the secret's digit is typed and the cursor steps right; Home and Down then start
    // the next row.
    for (int j = 0; j < kBoardSide; ++j) {
        for (int i = 0; i < kBoardSide; ++i) {
            keys.Press('0' + game.Secret()[SquareIndex(i, j)], wxMOD_NONE, 15);
            keys.Press(WXK_RIGHT, wxMOD_NONE, 15);
        }
        keys.Press(WXK_HOME, wxMOD_NONE, 15);
        keys.Press(WXK_DOWN, wxMOD_NONE, 15);
    }
    PumpEvents(200);
    ASSERT_EQ(game.Guess(), game.Secret());
    // From the board, one Tab reaches Submit.
    keys.Press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), frame->GetPanel().FindWindow(res::IDC_SUBMIT_GUESS));
    keys.Press(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return game.IsSubmitted(); }, 1000));
    const HighScoreRows rows = ReadHighScores(Profile());
    EXPECT_EQ(rows[0].score, 1);
    EXPECT_EQ(rows[0].name, "Anonymous");
}

TEST_F(KeyboardSafetyTest, UndoRedoAndClearKeysTakeBackPaintingOnly) {
    RealKeys keys(frame->GetView());
    keys.Press('h');
    keys.Press('2');
    keys.Press(WXK_RIGHT);
    keys.Press('3');
    // Undo takes back only the last painting: the 3 at (1,0).
    keys.Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(game.Guess()[SquareIndex(1, 0)], 0);
    EXPECT_EQ(game.Guess()[SquareIndex(0, 0)], 2);
    keys.Press('Y', wxMOD_CONTROL);
    EXPECT_EQ(game.Guess()[SquareIndex(1, 0)], 3);
    keys.Press(WXK_DELETE, wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(game.Guess(), Board{});
    // Clearing counts as one step: one undo brings back both 2 and 3. Two more undos remove 3 and
    // then 2, and the Ctrl+Shift+Z redo paints 2 again.
    keys.Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(game.Guess()[SquareIndex(0, 0)], 2);
    keys.Press('Z', wxMOD_CONTROL);
    keys.Press('Z', wxMOD_CONTROL);
    keys.Press('Z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(game.Guess()[SquareIndex(0, 0)], 2);
    EXPECT_EQ(game.HintCount(), 1);  // the hint is never taken back
}

class DialogFocusTest : public ::testing::Test {
protected:
    // ClearStore runs before and after each test, so no stored table or setting carries between
    // tests.
    void SetUp() override { ClearStore(); }
    void TearDown() override { ClearStore(); }
};

TEST_F(DialogFocusTest, EnterInHighScoresClosesItAndKeepsTheTable) {
    ASSERT_TRUE(EnterHighScore(Profile(), "Alice", 3));
    HighScoreDialog dlg(nullptr);
    wxWindow* focused = nullptr;
    const int rc = test::RunModalAnswered(dlg, [&](wxDialog& d) {
        // The test waits until some window has the focus before it records which one.
        PumpUntil([&] { return wxWindow::FindFocus() != nullptr; });
        focused = wxWindow::FindFocus();
        RealKeys keys(d);
        keys.Press(WXK_RETURN);
        // The test waits for the modal loop to end before the lambda returns.
        PumpUntil([&] { return !d.IsModal(); }, 1000);
    });
    // OK had the focus, so Enter acted as OK's click and left the table as it was.
    EXPECT_EQ(focused, dlg.FindWindow(wxID_OK));
    EXPECT_EQ(rc, wxID_OK);
    const HighScoreRows rows = ReadHighScores(Profile());
    EXPECT_EQ(rows[0].name, "Alice");
    EXPECT_EQ(rows[0].score, 3);
}

TEST_F(DialogFocusTest, SettingsOpensWithOkFocusedSoSpaceFlipsNoBox) {
    Preferences preferences;
    SettingsDialog dlg(nullptr, preferences);
    wxWindow* focused = nullptr;
    bool before = false;
    // before and after start different, so if the lambda never runs, the final comparison fails.
    bool after = true;
    const int rc = test::RunModalAnswered(dlg, [&](wxDialog& d) {
        PumpUntil([&] { return wxWindow::FindFocus() != nullptr; });
        focused = wxWindow::FindFocus();
        auto* box = wxDynamicCast(d.FindWindow(res::IDC_GRAPHICAL_HINT_MODE), wxCheckBox);
        before = box->GetValue();
        RealKeys keys(d);
        keys.Press(WXK_SPACE);
        PumpUntil([&] { return !d.IsModal(); }, 1000);
        after = box->GetValue();
    });
    // Space on the focused OK closes the dialog instead of flipping the check box.
    EXPECT_EQ(focused, dlg.FindWindow(wxID_OK));
    EXPECT_EQ(rc, wxID_OK);
    EXPECT_EQ(before, after);
}

}  // namespace

}  // namespace zonero
