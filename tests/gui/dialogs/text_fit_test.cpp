// Every text of the dialogs fits its control at the dialog font: no line is cut at the
// right, and no line falls below the control's bottom.
#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>

#include "dialogs/about_dialog.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/high_score_dialog.h"
#include "dialogs/rules_dialog.h"
#include "dialogs/settings_dialog.h"
#include "res/resource_ids.h"
#include "store/settings_store.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/support/settings_writes.h"

namespace zonero {

namespace {

// Checks only the dialog's direct children. A static text is split into its lines: each line's
// drawn width must not exceed the control's width, and the line count times the font's character
// height must not exceed its height. A check box's best width must fit its width. A button's label
// needs 8 pixels more than its text. Any other kind of child is not checked.
void ExpectTextsFit(wxWindow& dlg) {
    for (wxWindow* child : dlg.GetChildren()) {
        wxClientDC dc(child);
        dc.SetFont(child->GetFont());
        const wxSize size = child->GetSize();
        if (dynamic_cast<wxStaticText*>(child) != nullptr) {
            wxString text = static_cast<wxStaticText*>(child)->GetLabelText();
            // The rules text, wrapped by the control itself, is checked on its own.
            if (child->GetId() == res::IDC_RULES_TEXT) {
                continue;
            }
            // Without this, wxSplit would count a trailing empty line: "a\nb\n" gives three
            // entries rather than two, and asks one character height too many of the height.
            while (text.EndsWith("\n")) {
                text.RemoveLast();
            }
            // The '\0' escape character turns escaping off, so a backslash in a label stays a
            // plain character.
            const wxArrayString lines = wxSplit(text, '\n', '\0');
            for (const wxString& line : lines) {
                EXPECT_LE(dc.GetTextExtent(line).x, size.x) << "\"" << line << "\"";
            }
            // For example, three lines at a character height of 13 need a control at least 39
            // pixels high.
            EXPECT_LE(static_cast<int>(lines.size()) * dc.GetCharHeight(), size.y)
                << "\"" << text << "\"";
        } else if (dynamic_cast<wxCheckBox*>(child) != nullptr) {
            // The best size already includes the box and the gap before the label, so it is
            // compared with the width directly.
            EXPECT_LE(child->GetBestSize().x, size.x) << child->GetLabel();
        } else if (dynamic_cast<wxButton*>(child) != nullptr) {
            // Room for the label and the button's own frame.
            EXPECT_LE(dc.GetTextExtent(child->GetLabel()).x + 8, size.x) << child->GetLabel();
        }
    }
}

// Default preferences are enough, because only the labels' fit is checked.
TEST(TextFit, SettingsDialog) {
    Preferences preferences;
    SettingsDialog dlg(nullptr, preferences);
    dlg.Show();
    ExpectTextsFit(dlg);
}

TEST(TextFit, HighScoresDialogWithUsualNames) {
    test::ClearStore();
    // A long, ordinary name in slot 0 puts that name on the first line of the names control. The
    // next check confirms that this text really was shown while the fit was measured.
    test::WriteSetting(Profile(), "Names", "0", "Alexandra Smith");
    test::WriteSetting(Profile(), "Scores", "0", 49);
    HighScoreDialog dlg(nullptr);
    dlg.Show();
    ExpectTextsFit(dlg);
    EXPECT_EQ(test::GetControlText(dlg, res::IDC_HIGH_SCORE_NAMES).BeforeFirst('\n'),
              "Alexandra Smith");
    // Clears the store again so the written score does not reach later tests.
    test::ClearStore();
}

TEST(TextFit, AboutBoxWithEachCredit) {
    AboutDialog dlg(nullptr);
    dlg.Show();
    // Each pass checks first and then sends a right-button press, so the three passes measure the
    // texts after zero, one and two presses. SCOPED_TRACE labels any failure with its pass.
    for (int credit = 0; credit < 3; ++credit) {
        SCOPED_TRACE(credit);
        ExpectTextsFit(dlg);
        test::SendMouse(dlg, wxEVT_RIGHT_DOWN);
    }
}

TEST(TextFit, RulesDialogButton) {
    RulesDialog dlg(nullptr);
    dlg.Show();
    ExpectTextsFit(dlg);
}

}  // namespace

}  // namespace zonero
