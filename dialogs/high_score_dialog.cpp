#include "dialogs/high_score_dialog.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "dialogs/dialog_builder.h"
#include "dialogs/logic/high_score_columns.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "store/high_score_table.h"
#include "store/settings_store.h"
#include "text/wx_utf8.h"

namespace zonero {

namespace {

// Fits lines to the width of `column`, measured in its own font.
FitToColumn FitterFor(wxWindow* column) {
    return [column](const std::string& line) {
        wxClientDC dc(column);
        dc.SetFont(column->GetFont());
        const wxString fitted =
            wxControl::Ellipsize(WxFromUtf8(line), dc, wxELLIPSIZE_END, column->GetClientSize().x,
                                 wxELLIPSIZE_FLAGS_NONE);
        return Utf8FromWx(fitted);
    };
}

}  // namespace

HighScoreDialog::HighScoreDialog(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::GetDialogTemplate(res::IDD_HIGH_SCORES));
    Bind(wxEVT_SHOW, &HighScoreDialog::OnShowWindow, this);
    Bind(wxEVT_BUTTON, &HighScoreDialog::OnResetScores, this, res::IDC_RESET_SCORES);
}

void HighScoreDialog::FillColumns() {
    wxWindow* names = FindWindow(res::IDC_HIGH_SCORE_NAMES);
    wxWindow* scores = FindWindow(res::IDC_HIGH_SCORE_SCORES);
    const HighScoreColumns columns =
        FormatHighScoreColumns(ReadHighScores(Profile()), FitterFor(names), FitterFor(scores));
    // As typed: a name's "&" is no keyboard mnemonic.
    SetControlText(this, res::IDC_HIGH_SCORE_NAMES, WxFromUtf8(columns.names));
    SetControlText(this, res::IDC_HIGH_SCORE_SCORES, WxFromUtf8(columns.scores));
}

void HighScoreDialog::OnShowWindow(wxShowEvent& event) {
    if (event.IsShown()) {
        FillColumns();
    }
    event.Skip();
}

void HighScoreDialog::OnResetScores(wxCommandEvent&) {
    ResetHighScores(Profile());
    FillColumns();
}

}  // namespace zonero
