/*
 * Tests the name dialog shown after a finished game. Each test sets m_message and m_name, runs the
 * dialog modally through RunWithUser, plays the user inside the modal loop, and checks the result
 * and m_name once ShowModal returns. OK stores the edited name. Escape and the close box return
 * wxID_CANCEL and keep the offered name. The name field holds at most 30 characters whether text
 * is set, appended, pasted, typed or offered.
 */
#include "frame/good_job_dialog.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "res/resource_ids.h"
#include "tests/support/real_keys.h"

namespace zonero {

namespace {

// The field must exist: the dialog builds its controls when it is shown, so this is called only
// inside the modal loop.
wxTextCtrl& Edit(GoodJobDialog& dlg) {
    return *wxStaticCast(dlg.FindWindow(res::IDC_PLAYER_NAME), wxTextCtrl);
}

// Sends the click straight to the OK button's handlers, so the dialog reacts at once rather than
// on a later turn of the loop. The source is set to the button for handlers that look at it.
void PressOk(GoodJobDialog& dlg) {
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(dlg.FindWindow(wxID_OK));
    dlg.FindWindow(wxID_OK)->ProcessWindowEvent(click);
}

// The key comes from the name field but is processed by the dialog, as a char hook reaches the
// dialog before the focused control.
void PressEscape(GoodJobDialog& dlg) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&Edit(dlg));
    dlg.ProcessWindowEvent(key);
}

// Runs the dialog modally, as the frame does, and lets `act` play the user inside the
// modal loop. Returns the dialog's result.
int RunWithUser(GoodJobDialog& dlg, std::function<void(GoodJobDialog&)> act) {
    // The queued call runs only once ShowModal's loop dispatches pending calls. `act` must end the
    // modal loop, or ShowModal never returns.
    dlg.CallAfter([&dlg, act] { act(dlg); });
    return dlg.ShowModal();
}

TEST(GoodJobDlg, ShowsItsTemplateAndTheOfferedName) {
    GoodJobDialog dlg;
    dlg.m_message = "You finished using only 12 hints";
    dlg.m_name = "Anonymous";
    wxString message, name, ok;
    RunWithUser(dlg, [&](GoodJobDialog& d) {
        message = d.FindWindow(res::IDC_GOOD_JOB_MESSAGE)->GetLabel();
        name = Edit(d).GetValue();
        ok = d.FindWindow(wxID_OK)->GetLabel();
        PressOk(d);
    });
    EXPECT_EQ(dlg.GetTitle(), "Good Job!");
    EXPECT_EQ(message, "You finished using only 12 hints");
    EXPECT_EQ(name, "Anonymous");
    EXPECT_EQ(ok, "OK");
    // With no Cancel button, Escape and the close box are the only ways to cancel.
    EXPECT_EQ(dlg.FindWindow(wxID_CANCEL), nullptr);
}

TEST(GoodJobDlg, OkTakesTheEditedName) {
    GoodJobDialog dlg;
    dlg.m_name = "Anonymous";
    const int result = RunWithUser(dlg, [](GoodJobDialog& d) {
        Edit(d).SetValue("Zed");
        PressOk(d);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.m_name, "Zed");
}

// Typed through the X server: the offered name is selected, so the typed one replaces it.
TEST(GoodJobDlg, TypingReplacesTheOfferedName) {
    GoodJobDialog dlg;
    dlg.m_name = "Anonymous";
    const int result = RunWithUser(dlg, [](GoodJobDialog& d) {
        // Real key presses go to the focused window, so the test first waits until the name field
        // has the focus.
        test::PumpUntil([&d] { return wxWindow::FindFocus() == &Edit(d); });
        test::RealKeys keys(d);
        for (const int key : {'b', 'o', 'b'}) {
            keys.Press(key);
        }
        keys.Press(WXK_RETURN);
        // If Return has not ended the dialog within a second, the dialog is cancelled so the test
        // fails on its result instead of hanging.
        if (!test::PumpUntil([&d] { return !d.IsModal(); }, 1000)) {
            d.EndModal(wxID_CANCEL);
        }
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.m_name, "bob");
}

TEST(GoodJobDlg, EscapeAndCloseBoxKeepTheOfferedName) {
    // Each way of cancelling gets a fresh dialog whose field has been edited first.
    for (const bool escape : {true, false}) {
        GoodJobDialog dlg;
        dlg.m_name = "Offered";
        const int result = RunWithUser(dlg, [escape](GoodJobDialog& d) {
            Edit(d).SetValue("Edited");
            if (escape) {
                PressEscape(d);
            } else {
                d.Close();
            }
        });
        EXPECT_EQ(result, wxID_CANCEL) << (escape ? "Escape" : "close box");
        EXPECT_EQ(dlg.m_name, "Offered");
    }
}

TEST(GoodJobDlg, NameTakesAtMostThirtyCharacters) {
    GoodJobDialog dlg;
    dlg.m_name = "Anonymous";
    wxString afterLongText, afterAppend;
    RunWithUser(dlg, [&](GoodJobDialog& d) {
        // 29 characters plus "yyy" would make 32, and 40 is ten past the limit; the field must
        // keep both at 30 or fewer.
        Edit(d).SetValue(std::string(29, 'x'));
        Edit(d).AppendText("yyy");
        afterAppend = Edit(d).GetValue();
        Edit(d).SetValue(std::string(40, 'z'));
        afterLongText = Edit(d).GetValue();
        PressOk(d);
    });
    EXPECT_LE(afterAppend.length(), 30u);
    EXPECT_LE(afterLongText.length(), 30u);
    EXPECT_LE(dlg.m_name.length(), 30u);
}

// A paste goes through the toolkit's own paste and its clipboard, as Ctrl+V does.
TEST(GoodJobDlg, APasteKeepsWhatFitsOfTheText) {
    const wxString longText(std::string(40, 'p'));
    const struct {
        const char* what;
        wxString before;
        bool selectAll;
        wxString pasted;
        wxString expected;
    } cases[] = {
        {"over the selected offer", "Anonymous", true, longText, wxString(std::string(30, 'p'))},
        {"after some text", "abc", false, longText, "abc" + wxString(std::string(27, 'p'))},
        {"into a full field", wxString(std::string(30, 'f')), false, longText,
         wxString(std::string(30, 'f'))},
        {"a short text", "Anonymous", true, "Zed", "Zed"},
    };
    // Traced: "abc" plus 40 pasted characters keeps 27 of them, for 30 in all. A full field takes
    // none. A selection of all text is replaced by the first 30 characters.
    for (const auto& c : cases) {
        ASSERT_TRUE(wxTheClipboard->Open());
        // The clipboard deletes the data object itself, so no owner keeps it here.
        wxTheClipboard->SetData(new wxTextDataObject(c.pasted));  // the clipboard owns it
        wxTheClipboard->Close();
        GoodJobDialog dlg;
        dlg.m_name = c.before;
        RunWithUser(dlg, [&](GoodJobDialog& d) {
            if (c.selectAll) {
                Edit(d).SelectAll();
            } else {
                Edit(d).SetInsertionPointEnd();
            }
            // OK is queued two calls deep rather than pressed at once, so the pasted text is in
            // the field before the name is read.
            Edit(d).Paste();
            // The toolkit's own paste finishes once the clipboard has answered.
            d.CallAfter([&d] { d.CallAfter([&d] { PressOk(d); }); });
        });
        EXPECT_EQ(dlg.m_name, c.expected) << c.what;
    }
}

// A 40-character offer shows only its first 30 characters, and OK stores that cut text.
TEST(GoodJobDlg, AnOfferedNameLongerThanThirtyShowsCut) {
    GoodJobDialog dlg;
    dlg.m_name = wxString(std::string(40, 'n'));
    wxString shown;
    RunWithUser(dlg, [&](GoodJobDialog& d) {
        shown = Edit(d).GetValue();
        PressOk(d);
    });
    EXPECT_EQ(shown, wxString(std::string(30, 'n')));
    EXPECT_EQ(dlg.m_name, wxString(std::string(30, 'n')));
}

}  // namespace

}  // namespace zonero
