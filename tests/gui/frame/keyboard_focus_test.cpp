// Where the keyboard goes after "Submit Guess", New Game and the dialogs: back to the
// board, so that its keys and the window's work at once.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "dialogs/modal_runner.h"
#include "frame/main_menu.h"
#include "panel/clue_list.h"
#include "panel/clue_panel.h"
#include "res/resource_ids.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/real_keys.h"
#include "view/board_view.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PaintGuess;
using test::PumpEvents;
using test::PumpUntil;
using test::RealKeys;

class KeyboardFocusTest : public test::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ShowWithTheBoardFocused();
    }

    wxWindow* Control(int id) { return frame->GetPanel().FindWindow(id); }

    void Focus(wxWindow* window) {
        window->SetFocus();
        ASSERT_TRUE(PumpUntil([window] { return wxWindow::FindFocus() == window; }));
    }

    void Click(int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(Control(id));
        Control(id)->ProcessWindowEvent(click);
    }

    void SendMenuItem(int command) {
        wxCommandEvent choice(wxEVT_MENU, command);
        choice.SetEventObject(frame.get());
        frame->ProcessWindowEvent(choice);
    }
};

// Runs each dialog for real, so that the toolkit opens and closes its window, and ends
// it as soon as it is up.
int RunAndEnd(wxDialog& dialog, int result) {
    dialog.CallAfter([&dialog, result] { dialog.EndModal(result); });
    return dialog.ShowModal();
}

TEST_F(KeyboardFocusTest, TheBoardTakesTheKeyboardAfterSubmitNewGameAndDialogs) {
    const struct {
        const char* what;
        int focused;  // the control that has the keyboard before
        std::function<void()> act;
    } cases[] = {
        {"wrong guess submitted", res::IDC_SUBMIT_GUESS, [this] { Click(res::IDC_SUBMIT_GUESS); }},
        {"right guess submitted, Good Job! answered", res::IDC_SUBMIT_GUESS,
         [this] {
             PaintGuess(game, game.Secret());
             Click(res::IDC_SUBMIT_GUESS);
         }},
        {"New Game clicked", res::ID_FILE_NEW, [this] { Click(res::ID_FILE_NEW); }},
        {"High Scores closed", res::IDC_CLUE_LIST, [this] { SendMenuItem(res::ID_HIGH_SCORE); }},
        {"Settings closed", res::IDC_CLUE_LIST, [this] { SendMenuItem(res::ID_SETTINGS); }},
    };
    ScopedModalHook real([](wxDialog& dialog) { return RunAndEnd(dialog, wxID_OK); });
    for (const auto& c : cases) {
        game.NewGame(test::SharedBoard());
        PumpEvents(100);  // the idle update enables "Submit Guess" again
        Focus(Control(c.focused));
        c.act();
        EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &frame->GetView(); }, 1000))
            << c.what;
    }
}

// After a submission by key or by mouse the window's keys work at once: Ctrl+N starts a
// game, and the arrows and digits play it.
TEST_F(KeyboardFocusTest, AfterASubmitCtrlNAndTheBoardKeysWork) {
    ScopedModalHook noDialog([](wxDialog&) { return wxID_OK; });
    for (const bool byMouse : {false, true}) {
        game.NewGame(test::SharedBoard());
        PumpEvents(100);
        Focus(&frame->GetView());
        RealKeys keys(frame->GetView());
        if (byMouse) {
            const wxRect button = Control(res::IDC_SUBMIT_GUESS)->GetScreenRect();
            wxUIActionSimulator mouse;
            mouse.MouseMove(button.GetLeft() + button.GetWidth() / 2,
                            button.GetTop() + button.GetHeight() / 2);
            mouse.MouseClick();
        } else {
            keys.Press(WXK_TAB);
            keys.Press(WXK_RETURN);
        }
        ASSERT_TRUE(PumpUntil([&] { return game.IsSubmitted(); }, 1000)) << byMouse;
        PumpEvents(100);  // the idle update disables the button
        keys.Press('N', wxMOD_CONTROL);
        EXPECT_FALSE(game.IsSubmitted()) << byMouse;
        keys.Press(WXK_HOME);
        keys.Press(WXK_PAGEUP);
        keys.Press(WXK_RIGHT);
        keys.Press('2');
        keys.Press(WXK_DOWN);
        keys.Press('4');
        EXPECT_EQ(game.Guess()[SquareIndex(1, 0)], 2) << byMouse;
        EXPECT_EQ(game.Guess()[SquareIndex(1, 1)], 4) << byMouse;
    }
}

// Through the whole window, accelerators and all: Shift+Delete is the board's, as Delete.
TEST_F(KeyboardFocusTest, ShiftDeleteClearsTheCursorSquareOnly) {
    RealKeys keys(frame->GetView());
    keys.Press('3');
    keys.Press(WXK_RIGHT);
    keys.Press('2');
    keys.Press(WXK_DELETE, wxMOD_SHIFT);
    EXPECT_EQ(game.Guess()[SquareIndex(1, 0)], 0);
    EXPECT_EQ(game.Guess()[SquareIndex(0, 0)], 3);
}

}  // namespace

}  // namespace zonero
