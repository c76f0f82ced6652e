/*
 * Tests the Good Job dialog by showing it without a modal loop and driving its OK button, Escape
 * key and close box with synthetic events. ShownDialog sets m_strMessage and m_strName before
 * Show, so the controls start from those two strings, and hides the dialog when it goes out of
 * scope. The tests check the dialog's title, message, name and single OK button. They check that
 * only OK copies the edited name back into m_strName, and that names typed or offered are cut to
 * thirty characters.
 */
#include "frame/good_job_dlg.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "res/resource_ids.h"

namespace {

struct ShownDialog {
    CGoodJobDlg dlg;

    ShownDialog(const wxString& message, const wxString& name) {
        dlg.m_strMessage = message;
        dlg.m_strName = name;
        dlg.Show();  // fills the controls from the two strings, as the modal run does
    }
    ~ShownDialog() { dlg.Hide(); }

    // The edit is looked up by resource id on every call; wxStaticCast checks that the window
    // found really is a wxTextCtrl.
    wxTextCtrl& Edit() { return *wxStaticCast(dlg.FindWindow(res::IDC_PLAYER_NAME), wxTextCtrl); }
    wxString Message() { return dlg.FindWindow(res::IDC_GOOD_JOB_MESSAGE)->GetLabel(); }

    void PressOk() {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dlg.FindWindow(wxID_OK));
        // The click is processed on the button itself, so it travels up to the dialog as a real
        // click would.
        dlg.FindWindow(wxID_OK)->ProcessWindowEvent(click);
    }
    void PressEscape() {
        // A char-hook event reaches the dialog before any control does; the edit is set as its
        // source, as if Escape had been typed there.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(&Edit());
        dlg.ProcessWindowEvent(key);
    }
};

TEST(GoodJobDlg, ShowsItsTemplate) {
    ShownDialog shown("You finished using only 12 hints", "Anonymous");
    EXPECT_EQ(shown.dlg.GetTitle(), "Good Job!");
    EXPECT_EQ(shown.Message(), "You finished using only 12 hints");
    EXPECT_EQ(shown.Edit().GetValue(), "Anonymous");
    EXPECT_EQ(shown.dlg.FindWindow(wxID_OK)->GetLabel(), "OK");
    // With no Cancel button, Escape and the close box are the only ways to cancel.
    EXPECT_EQ(shown.dlg.FindWindow(wxID_CANCEL), nullptr);
}

TEST(GoodJobDlg, OkTakesTheEditedName) {
    ShownDialog shown("m", "Anonymous");
    shown.Edit().SetValue("Zed");
    shown.PressOk();
    EXPECT_EQ(shown.dlg.GetReturnCode(), wxID_OK);
    EXPECT_FALSE(shown.dlg.IsShown());
    EXPECT_EQ(shown.dlg.m_strName, "Zed");
}

TEST(GoodJobDlg, EscapeAndCloseBoxKeepTheOfferedName) {
    // The dialog lives inside the loop body, so each exit gets a fresh one.
    for (const bool escape : {true, false}) {
        ShownDialog shown("m", "Offered");
        shown.Edit().SetValue("Edited");
        if (escape) {
            shown.PressEscape();
        } else {
            shown.dlg.Close();
        }
        EXPECT_EQ(shown.dlg.GetReturnCode(), wxID_CANCEL) << (escape ? "Escape" : "close box");
        EXPECT_FALSE(shown.dlg.IsShown());
        EXPECT_EQ(shown.dlg.m_strName, "Offered");
    }
}

TEST(GoodJobDlg, NameTakesAtMostThirtyCharacters) {
    const std::string forty(40, 'x');
    ShownDialog shown("m", "Anonymous");
    // Forty characters are set, but the control keeps thirty; appending at that limit adds
    // nothing.
    shown.Edit().SetValue(forty);
    EXPECT_EQ(shown.Edit().GetValue().length(), 30u);
    shown.Edit().AppendText("yyy");
    EXPECT_EQ(shown.Edit().GetValue().length(), 30u);
    shown.PressOk();
    EXPECT_EQ(shown.dlg.m_strName, wxString(std::string(30, 'x')));
}

// The offered name goes into the edit uncut; OK is what shortens it to thirty.
TEST(GoodJobDlg, AnOfferedNameLongerThanThirtyIsCutOnOk) {
    ShownDialog shown("m", wxString(std::string(40, 'n')));
    shown.PressOk();
    EXPECT_EQ(shown.dlg.m_strName.length(), 30u);
}

}  // namespace
